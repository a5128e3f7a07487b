#pragma once

#include <cstdint>

namespace engine {

/// The length of a physics step, in seconds.
inline constexpr float kStep = 0.02f;

/// One runtime's time, in seconds since it began.
struct Clock {
    /// Game time runs at this fraction of real time.
    float timeScale = 1;

    std::uint64_t frame = 0;
    double realTime = 0;
    float realFrameLength = 0;
    double frameTime = 0;
    float frameLength = 0;
    std::uint64_t steps = 0;
    bool inStep = false;

    double stepTime() const { return double(steps) * kStep; }
    double now() const { return inStep ? stepTime() : frameTime; }
    float delta() const { return inStep ? kStep : frameLength; }
    /// How far the frame is from the last physics step to the next, from 0 to 1.
    float stepFraction() const {
        return frameTime > stepTime() ? float((frameTime - stepTime()) / kStep) : 0;
    }
};

} // namespace engine
