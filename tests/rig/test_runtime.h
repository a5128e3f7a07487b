#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handset.h"

#include <gmock/gmock.h>

namespace rig {
using namespace engine;

/// The length of a frame on the virtual clock: one physics step.
inline constexpr float kFrame = kStep;

/// A fresh folder that is removed with this.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Keeps a log, and fails the test for each error line that the test did not take.
class WatchedLog {
public:
    WatchedLog() = default;
    WatchedLog(const WatchedLog&) = delete;
    ~WatchedLog();

    /// With SALVAGE_LOG set, the lines are printed too.
    Log::Sink sink();
    /// Removes the lines that hold `text` and returns how many there were.
    int take(std::string_view text);

    /// With the game's translation sheets read, a text that they lack fails the test too.
    bool untranslatedFails = false;

private:
    std::vector<std::pair<Severity, std::string>> lines_;
};

struct FakeHandset : Handset {
    std::string copied;
    std::vector<std::string> openedLinks;
    std::string deviceLanguage = "English";
    CalendarTime time{2026, 6, 1, 12 * 3600};

    std::string clipboard() override { return copied; }
    void setClipboard(const std::string& text) override { copied = text; }
    void openLink(const std::string& address) override { openedLinks.push_back(address); }
    std::string language() override { return deviceLanguage; }
    CalendarTime localTime() override { return time; }
    int refreshRate() override { return 60; }
};

/// What a `TestRuntime` is handed; a base class, so that it is there first and goes last.
struct TestDevices {
    TemporaryFolder profile;
    WatchedLog logged;
    FakeHandset handset;
};

/// An empty runtime on a virtual clock.
class TestRuntime : public TestDevices, public Runtime {
public:
    /// With `keptProfile` it starts from, and leaves, the state in that folder.
    explicit TestRuntime(std::uint64_t seed = 1, const std::string& keptProfile = {},
                         std::string version = "1.0");

    void frames(int count = 1);
    void wait(float seconds);

    /// Builds an object whole and then brings it to life, as a template would be.
    Object& make(const std::function<void(Object&)>& build, std::string name = "object");

    /// A live object with one component.
    template <class T, class... Args>
    T& makeWith(Args&&... args) {
        return world().create("object").add<T>(std::forward<Args>(args)...);
    }
};

/// Matches a vector within `tolerance` metres of `expected`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f);

} // namespace rig

namespace glm {
void PrintTo(const vec3& vector, std::ostream* out);
}
