#include "engine/platform/main_loop.h"

#include "engine/scene/runtime.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

/// A minimised game goes on for the sake of the other players.
constexpr int kBackgroundFrameRate = 30;

WallClock::duration shortestFrame(Runtime& runtime) {
    const int cap = runtime.hasFocus() ? runtime.shared<Graphics>().frameRateCap : kBackgroundFrameRate;
    return cap > 0 ? WallClock::duration(std::chrono::seconds(1)) / cap : WallClock::duration::zero();
}

} // namespace

void runUntilQuit(Runtime& runtime, Window& window) {
    auto lastFrame = WallClock::now();
    auto due = lastFrame;
    while (!runtime.wantsToQuit()) {
        std::this_thread::sleep_until(due);
        window.poll(runtime);
        const auto now = WallClock::now();
        runtime.tick(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        // Counting from when the frame was due keeps the rate exact, though sleep always runs over.
        due = std::max(due + shortestFrame(runtime), WallClock::now());
    }
}

} // namespace engine
