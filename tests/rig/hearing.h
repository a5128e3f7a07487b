#pragma once

#include "engine/audio/speakers.h"
#include "rig/test_runtime.h"

namespace rig {

/// The root of the mean square.
float loudness(const Samples& samples);
float loudness(const StereoSamples& samples);
/// The amplitude of one frequency in the samples.
float strengthAt(const Samples& samples, float hertz);
Samples sineWave(float hertz, float seconds, int rate = 48000);

/// Speakers in memory; a base class, so that they outlive the runtime.
struct TestSpeakers {
    std::unique_ptr<Speakers> speakers = Speakers::inMemory();
};

/// A test runtime whose sound can be heard.
class AudibleRuntime : public TestSpeakers, public TestRuntime {
public:
    AudibleRuntime() { provide<Speakers>(*speakers); }

    /// Lets changes take effect, then returns the mix of the next `seconds`.
    StereoSamples listen(float seconds = 0.1f);
};

} // namespace rig
