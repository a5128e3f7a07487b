/*
 * Gives each test a runtime whose time moves only by whole frames, with a disposable profile
 * folder and a log that is judged at the end. The log collects lines through a sink while the
 * runtime lives; a test takes out those it expects, and the destructor reports errors among the
 * rest.
 */
#include "rig/test_runtime.h"

#include "engine/nav/navigation.h"

#include <cstdlib>
#include <filesystem>

namespace rig {

// `mkdtemp` replaces the six X's in place, so `path_` then holds the real name.
TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "salvage-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing, which in a destructor would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {
constexpr std::string_view kUntranslated = "Translation not found";
}

WatchedLog::~WatchedLog() {
    // A fault in a frame callback repeats in every frame; the first few lines tell the story.
    int reportsLeft = 5;
    for (const auto& [severity, line] : lines_) {
        // A text that the sheets lack shows English, or its key, to every other language's players.
        const bool isUntranslated = untranslatedFails && line.find(kUntranslated) != std::string::npos;
        // The counter drops only for lines that fail the test, since the condition before it is
        // tested first.
        if ((severity == Severity::Error || isUntranslated) && reportsLeft-- > 0)
            ADD_FAILURE() << (isUntranslated ? "missing from the translation sheets: " : "error in the log: ")
                          << line;
    }
}

// The sink keeps a pointer to this log, which must therefore outlive whatever writes to it. The
// environment is read once, here.
Log::Sink WatchedLog::sink() {
    return [this, echo = std::getenv("SALVAGE_LOG") != nullptr](Severity severity, const std::string& line) {
        if (echo) fmt::print(stderr, "{}\n", line);
        lines_.emplace_back(severity, line);
    };
}

int WatchedLog::take(std::string_view text) {
    return int(
        std::erase_if(lines_, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

TestRuntime::TestRuntime(std::uint64_t seed, const std::string& keptProfile, std::string version)
    : Runtime({.profile = keptProfile.empty() ? profile.path() : keptProfile,
               .version = std::move(version),
               .seed = seed,
               .logSink = logged.sink()}) {
    provide<Handset>(handset);
    shared<Navigation>().bakesInLockstep = true;
}

void TestRuntime::frames(int count) {
    for (int i = 0; i < count; ++i) tick(kFrame);
}

// Rounds to the nearest whole frame, so less than half a frame waits for none.
void TestRuntime::wait(float seconds) {
    frames(int(std::lround(seconds / kFrame)));
}

Object& TestRuntime::make(const std::function<void(Object&)>& build, std::string name) {
    Object& object = world().construct(std::move(name), build);
    world().bringToLife(object);
    return object;
}

// `expected` is captured by value because the matcher outlives this call.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
    return testing::ResultOf(
        "distance from " + testing::PrintToString(expected),
        [expected](Vec3 actual) { return distance(actual, expected); }, testing::Le(tolerance));
}

} // namespace rig

// GoogleTest finds this by argument-dependent lookup, so it has to live in the vector's own
// namespace.
void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f})", vector.x, vector.y, vector.z);
}
