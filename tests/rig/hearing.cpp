/*
 * Makes and measures sound for tests. The tones and the measure of one frequency's strength use
 * the same phase formula, so a tone made at one end can be recognised at the other.
 */
#include "rig/hearing.h"

namespace rig {
namespace {

constexpr float kAmplitude = 0.3f;

float phaseOf(std::size_t sample, float hertz, int rate) {
    // Whole turns are dropped in double precision, before the cast to float would blur the phase
    // late in a long sound.
    return 2 * kPi * float(std::fmod(double(sample) * hertz / rate, 1));
}

} // namespace

float loudness(const Samples& samples) {
    float energy = 0;
    for (const float value : samples.values) energy += value * value;
    return samples.values.empty() ? 0 : std::sqrt(energy / float(samples.values.size()));
}

float loudness(const StereoSamples& samples) {
    return std::hypot(loudness(samples.left), loudness(samples.right));
}

float strengthAt(const Samples& samples, float hertz) {
    Vec2 sum;
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        const float phase = phaseOf(i, hertz, samples.rate);
        sum += samples.values[i] * Vec2(std::cos(phase), std::sin(phase));
    }
    // Over whole cycles, a sine of amplitude 0.3 adds up to 0.15 per sample, hence the 2.
    return 2 * length(sum) / float(samples.values.size());
}

Samples sineWave(float hertz, float seconds, int rate) {
    Samples wave{std::vector<float>(std::size_t(std::lround(seconds * float(rate)))), rate};
    for (std::size_t i = 0; i < wave.values.size(); ++i)
        wave.values[i] = kAmplitude * std::sin(phaseOf(i, hertz, rate));
    return wave;
}

void ToneMicrophone::plugInto(Runtime& runtime) {
    clock_ = &runtime.clock();
    runtime.provide<Microphone>(*this);
}

bool ToneMicrophone::open() {
    // Starts at the present, so the first read leaves out what sounded before the opening.
    nextSample_ = samplesSoFar();
    return isOpen_ = true;
}

std::vector<float> ToneMicrophone::read() {
    std::vector<float> heard;
    for (; nextSample_ < samplesSoFar(); ++nextSample_)
        heard.push_back(gain * kAmplitude * std::sin(phaseOf(nextSample_, kHertz, kVoiceRate)));
    return heard;
}

StereoSamples AudibleRuntime::listen(float seconds) {
    frames(2);
    // Thrown away, since it holds sound from before the listening began.
    speakers->takeMix();
    wait(seconds);
    return speakers->takeMix();
}

} // namespace rig
