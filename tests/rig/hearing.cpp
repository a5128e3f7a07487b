#include "rig/hearing.h"

namespace rig {
namespace {

float phaseOf(std::size_t sample, float hertz, int rate) {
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
    return 2 * length(sum) / float(samples.values.size());
}

Samples sineWave(float hertz, float seconds, int rate) {
    constexpr float kAmplitude = 0.3f;
    Samples wave{std::vector<float>(std::size_t(std::lround(seconds * float(rate)))), rate};
    for (std::size_t i = 0; i < wave.values.size(); ++i)
        wave.values[i] = kAmplitude * std::sin(phaseOf(i, hertz, rate));
    return wave;
}

StereoSamples AudibleRuntime::listen(float seconds) {
    frames(2);
    speakers->takeMix();
    wait(seconds);
    return speakers->takeMix();
}

} // namespace rig
