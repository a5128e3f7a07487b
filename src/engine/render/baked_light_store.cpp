/*
 * Finds the baked file of a named subject, decodes it and hands it out if it fits the scene as it
 * is now. Loading goes through read, which shares one subject among its holders, then compares
 * fingerprints and fills in the meshes on first use. Failures are logged, set a flag and ask the
 * runtime to quit.
 */
#include "engine/render/baked_light_store.h"

#include "engine/core/files.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

/// False when the coordinates are not those of these surfaces.
bool chartMeshes(BakedLightStore::Subject& subject, const BakeScene& scene) {
    // The surfaces' coordinates lie end to end, so this runs on from one mesh to the next.
    auto next = subject.coordinates.begin();
    std::vector<SharedMesh> meshes;
    for (const BakeScene::Surface& surface : scene.surfaces) {
        if (!surface.takesLightmap) continue;
        Mesh mesh = *surface.mesh;
        if (subject.coordinates.end() - next < std::ssize(mesh.vertices)) return false;
        for (Vertex& vertex : mesh.vertices) {
            const auto [u, v] = *next++;
            vertex.lightmapUv = Vec2(u, v) / float(UINT16_MAX);
        }
        meshes.push_back(std::make_shared<const Mesh>(std::move(mesh)));
    }
    // Set once everything fits, so after a failure the list is still empty and the next load tries
    // again.
    subject.meshes = std::move(meshes);
    return true;
}

} // namespace

// A program in /games/bin gets /games/baked.
BakedLightStore::BakedLightStore(Runtime& runtime)
    : folder(programFolder().parent_path() / "baked"), runtime_(runtime) {}

std::string BakedLightStore::pathOf(std::string_view name) const {
    std::string stem(name);
    std::ranges::replace(stem, ' ', '-');
    return fmt::format("{}/{}.light", folder, stem);
}

std::shared_ptr<const BakedLightStore::Subject> BakedLightStore::load(const std::string& name,
                                                                      const BakeScene& scene) {
    if (intercept) intercept(name, scene);
    const std::shared_ptr<Subject> subject = read(name);
    if (!subject) return nullptr;
    if (subject->fingerprint != scene.fingerprint() || subject->lightmaps.size() != scene.sets.size() ||
        (subject->meshes.empty() && !chartMeshes(*subject, scene)))
        return fail(pathOf(name), "out of date");
    return subject;
}

std::shared_ptr<BakedLightStore::Subject> BakedLightStore::read(const std::string& name) {
    // Null without a failure, so with an intercept nothing is logged and the runtime keeps
    // running.
    if (intercept) return nullptr;
    // A name that is new, or whose holders are gone, locks to null and goes on to the file.
    if (auto known = subjects_[name].lock()) return known;
    const std::optional<std::string> bytes = readFile(pathOf(name));
    if (!bytes) return fail(pathOf(name), "missing");
    std::optional<BakedLight> light = BakedLight::decode(*bytes);
    if (!light) return fail(pathOf(name), "damaged");
    auto subject = std::make_shared<Subject>(Subject{std::move(*light)});
    subjects_[name] = subject;
    return subject;
}

void BakedLightStore::checkFiles() {
    const std::string indexPath = fmt::format("{}/{}", folder, kIndexName);
    const std::optional<std::string> index = readFile(indexPath);
    if (!index) fail(indexPath, "missing");
    // Without an index the text is empty and the loop does nothing.
    std::istringstream names(index.value_or(""));
    for (std::string name; std::getline(names, name);)
        if (!fileExists(pathOf(name))) fail(pathOf(name), "missing");
}

// Returns null so that callers can fail and return in one statement, whichever pointer they
// return.
std::nullptr_t BakedLightStore::fail(const std::string& path, std::string_view state) {
    runtime_.log().error("the baked light {} is {}: run {} to make it again", path, state,
                         (programFolder() / "salvage-bake").string());
    hasFailed_ = true;
    runtime_.quit();
    return nullptr;
}

} // namespace engine
