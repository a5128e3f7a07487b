/*
 * Gathers what in the game asks for baked light and writes the light of each, plus an index of
 * names, into the output folder. The options settle the two folders first; then findSubjects
 * builds the game once with a hook on the light store, and bakeAll passes each scene it caught
 * through the cache. The store inside the runtime is shared by the option parser, the hook and the
 * writing code, so they agree on the folder.
 */
#include "content/catalog.h"
#include "engine/bake/cache.h"
#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/render/baked_light_store.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

namespace {
using namespace engine;

/// Empty for a user without a home.
std::string defaultCache() {
    // A variable that is set but empty counts as unset, so the lookup moves on to HOME.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::string(cache) + "/salvage-crew/light";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.cache/salvage-crew/light" : "";
}

// Only a std::system_error leads to the fallback; other exceptions, and a failure of the fallback
// itself, end up in main.
bake::Cache openCache(const std::string& wanted, const std::string& fallback) {
    try {
        return bake::Cache(wanted);
    } catch (const std::system_error&) {
        return bake::Cache(fallback);
    }
}

/// Builds every scene and template, without bringing any to life, and notes which of them ask for light.
std::map<std::string, BakeScene> findSubjects(Runtime& runtime) {
    std::map<std::string, BakeScene> subjects;
    // The hook goes in before the game is installed, so that requests made from then on land in
    // the map.
    runtime.shared<BakedLightStore>().intercept = [&](const std::string& name, const BakeScene& scene) {
        const auto [known, isNew] = subjects.try_emplace(name, scene);
        // One name may be asked for repeatedly as long as the fingerprints agree; the first scene
        // is kept. Light is stored by name, so differing scenes would overwrite each other.
        if (!isNew && known->second.fingerprint() != scene.fingerprint())
            throw std::runtime_error(fmt::format("two different things want the light of \"{}\"", name));
    };
    content::installGame(runtime);
    for (const Template& scene : runtime.scenes().definitions())
        if (scene) runtime.world().prototype(scene);
    for (const auto& [name, recipe] : runtime.shared<Network>().spawnable())
        runtime.world().prototype(recipe);
    return subjects;
}

void writeIfChanged(const std::string& path, const std::string& bytes) {
    // Leaving an equal file alone also leaves its modification time alone.
    if (readFile(path) != bytes) writeFile(path, bytes);
}

void bakeAll(Runtime& runtime, const std::string& cacheFolder) {
    const BakedLightStore& store = runtime.shared<BakedLightStore>();
    const bake::Cache cache = openCache(cacheFolder, store.folder + "/cache");
    std::string index;
    for (const auto& [name, scene] : findSubjects(runtime)) {
        const auto [bytes, isNew] = cache.bakedLightOf(scene);
        if (isNew) fmt::print("baked {} ({} kB)\n", name, bytes.size() / 1000);
        writeIfChanged(store.pathOf(name), bytes);
        index += name + '\n';
    }
    // The map yields names in sorted order, so the same subjects give the same index. It is
    // written last, after the files it lists.
    writeIfChanged(fmt::format("{}/{}", store.folder, BakedLightStore::kIndexName), index);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes the lightmaps and probes of whatever has changed.", "salvage-bake");
    Runtime runtime({});
    std::string cache = defaultCache();
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--output", runtime.shared<BakedLightStore>().folder, "Where the game looks for its light")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--cache", cache, "Where earlier results are kept")
        ->type_name("DIR")
        ->capture_default_str();
    try {
        app.parse(argc, argv);
        bakeAll(runtime, cache);
    } catch (const CLI::ParseError& error) {
        // A call for --help arrives here too. ParseError is itself a std::exception, so it has to
        // be caught first.
        return app.exit(error);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "salvage-bake: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
