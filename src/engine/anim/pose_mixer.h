#pragma once

#include "engine/anim/clip.h"

namespace engine {

/// Blends clips over the rest pose of everything that they key, and writes the result to the scene.
class PoseMixer {
public:
    /// For each track of a clip, the channel that it feeds.
    using Binding = std::vector<std::size_t>;

    /// A target rests as it is when a clip first binds it.
    Binding bind(const Clip& clip);

    /// Goes back to the rest pose.
    void begin();
    /// Blends a clip over those already in the layer. What it does not key comes from the layers below.
    void addToLayer(const Clip& clip, const Binding& binding, float time, float weight);
    /// Blends the layer over those below it and begins the next one.
    void finishLayer(float weight);
    /// What no clip keys is put to rest once and then left alone.
    void write();

private:
    struct Channel {
        Clip::Target target;
        Vec4 rest;
        Vec4 below = rest;
        Vec4 layer = rest;
        Vec4 sample = rest;
        bool isInLayer = false;
        bool isDriven = false;
        bool wasDriven = false;
    };

    std::vector<Channel> channels_;
};

} // namespace engine
