#pragma once

#include "engine/render/bake_scene.h"
#include "engine/render/baked_light.h"

#include <map>

namespace engine {

/// One runtime's way to the files of the baker, one for each subject. A file that is missing or stale is
/// logged, and ends the runtime.
class BakedLightStore {
public:
    /// It is read once for as long as somebody holds it.
    struct Subject : BakedLight {
        /// Copies of the surfaces that take the lightmap, with their coordinates in it.
        std::vector<SharedMesh> meshes;
    };

    /// Lists the subjects' names, one a line.
    static constexpr std::string_view kIndexName = "subjects.txt";

    explicit BakedLightStore(Runtime& runtime);

    /// At first "baked", beside the folder of the running program.
    std::string folder;
    /// Set by the baker: it gets each scene, and nothing is read.
    std::function<void(const std::string& name, const BakeScene&)> intercept;

    std::string pathOf(std::string_view name) const;
    /// Null when there is none that was made from this scene.
    std::shared_ptr<const Subject> load(const std::string& name, const BakeScene& scene);
    /// For its probes alone.
    std::shared_ptr<const Subject> loadUnchecked(const std::string& name) { return read(name); }
    /// Finds a missing file now, rather than in the middle of a game.
    void checkFiles();
    bool hasFailed() const { return hasFailed_; }

private:
    std::shared_ptr<Subject> read(const std::string& name);
    std::nullptr_t fail(const std::string& path, std::string_view state);

    Runtime& runtime_;
    std::map<std::string, std::weak_ptr<Subject>> subjects_;
    bool hasFailed_ = false;
};

} // namespace engine
