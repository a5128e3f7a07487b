/*
 * Looks up a scene's baked light in a folder shared between processes, and bakes it under a file
 * lock when no usable file is there. Reading refreshes a file's time, which the constructor's
 * cleaning goes by.
 */
#include "engine/bake/cache.h"

#include "engine/bake/baker.h"
#include "engine/core/files.h"

#include <sys/file.h>

#include <filesystem>

namespace engine::bake {
namespace {
namespace fs = std::filesystem;

constexpr std::chrono::days kKeptFor{7};

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Held until it is closed.
std::unique_ptr<std::FILE, Closer> lock(const std::string& path) {
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "w"));
    // Closing the file gives up the lock. There is one for the whole folder, so bakes of different
    // scenes also take turns.
    if (!file || flock(fileno(file.get()), LOCK_EX) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot lock " + path);
    return file;
}

// A file that does not decode counts as absent, and is baked again.
std::optional<std::string> readIfSound(const std::string& path) {
    std::optional<std::string> bytes = readFile(path);
    if (!bytes || !BakedLight::decode(*bytes)) return std::nullopt;
    std::error_code ignored;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
    return bytes;
}

} // namespace

Cache::Cache(std::string folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    // Another build may be doing the same.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        if (entry.path().extension() == ".light" &&
            entry.last_write_time(ignored) < fs::file_time_type::clock::now() - kKeptFor)
            fs::remove(entry, ignored);
}

Cache::Result Cache::bakedLightOf(const BakeScene& scene) const {
    const std::string path =
        fmt::format("{}/{:.12}-{:016x}.light", folder_, BAKER_REVISION, scene.fingerprint());
    // Tried without the lock first, so that a hit never waits.
    if (auto known = readIfSound(path)) return {std::move(*known), false};
    const auto turn = lock(folder_ + "/lock");
    // Another process may have written it during the wait.
    if (auto known = readIfSound(path)) return {std::move(*known), false};
    std::string bytes = bake(scene).encoded();
    writeFile(path, bytes);
    return {std::move(bytes), true};
}

} // namespace engine::bake
