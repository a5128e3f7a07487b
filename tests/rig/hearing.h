#pragma once

#include "engine/audio/speakers.h"
#include "engine/voice/microphone.h"
#include "rig/test_runtime.h"

namespace rig {

/// The root of the mean square.
float loudness(const Samples& samples);
float loudness(const StereoSamples& samples);
/// The amplitude of one frequency in the samples.
float strengthAt(const Samples& samples, float hertz);
Samples sineWave(float hertz, float seconds, int rate = 48000);

/// Hears a steady tone, on the clock of a runtime.
class ToneMicrophone : public Microphone {
public:
    static constexpr float kHertz = 440;

    /// Scales the tone; 0 is a silent room.
    float gain = 1;

    /// Provides itself to the runtime.
    void plugInto(Runtime& runtime);
    bool isOpen() const { return isOpen_; }

    bool open() override;
    void close() override { isOpen_ = false; }
    std::vector<float> read() override;

private:
    std::size_t samplesSoFar() const { return std::size_t(std::lround(clock_->realTime * kVoiceRate)); }

    const Clock* clock_ = nullptr;
    std::size_t nextSample_ = 0;
    bool isOpen_ = false;
};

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
