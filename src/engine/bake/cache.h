#pragma once

#include "engine/render/bake_scene.h"

namespace engine::bake {

/// Keeps what has been baked under the fingerprint of its scene, for every build on this machine.
class Cache {
public:
    /// Throws when the folder cannot be made. Drops what nobody has asked for in a week.
    explicit Cache(std::string folder);

    struct Result {
        /// An encoded `BakedLight`.
        std::string bytes;
        bool isNew;
    };

    /// Of several programs that want the same scene, one bakes it and the others wait.
    Result bakedLightOf(const BakeScene& scene) const;

private:
    std::string folder_;
};

} // namespace engine::bake
