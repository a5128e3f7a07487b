#include "engine/voice/voice_capture.h"

#include <numeric>

namespace engine {
namespace {

/// Speech stands this far above the room's noise, within these amplitudes.
constexpr float kAboveNoise = 3, kLowestThreshold = 0.006f, kHighestThreshold = 0.04f;
/// The floor drops to any quiet slice at once, and takes seconds to climb.
constexpr float kFloorRise = 0.002f;
/// Keeps the soft ends of words and the gaps between them.
constexpr int kLingerSlices = 15;
/// What piled up during a stall is too old to be worth sending.
constexpr std::size_t kLongestBacklog = 10 * kSliceSamples;

} // namespace

std::vector<VoiceCapture::Slice> VoiceCapture::process(const std::vector<float>& heard) {
    unsliced_.insert(unsliced_.end(), heard.begin(), heard.end());
    std::span<const float> rest = std::span(unsliced_).last(std::min(unsliced_.size(), kLongestBacklog));
    std::vector<Slice> slices;
    for (; rest.size() >= kSliceSamples; rest = rest.subspan(kSliceSamples)) {
        const auto slice = rest.first<kSliceSamples>();
        const float energy = std::inner_product(slice.begin(), slice.end(), slice.begin(), 0.f);
        const float amplitude = clamp01(std::sqrt(energy / kSliceSamples));
        Bytes coded = isSpeech(amplitude) ? encoder_.encode(slice) : Bytes();
        if (!coded.empty()) slices.push_back({coded, previous_, amplitude});
        previous_ = std::move(coded);
    }
    unsliced_.erase(unsliced_.begin(), unsliced_.end() - std::ssize(rest));
    return slices;
}

bool VoiceCapture::isSpeech(float amplitude) {
    noiseFloor_ = std::min(amplitude, blend(noiseFloor_, amplitude, kFloorRise));
    if (amplitude > clamp(noiseFloor_ * kAboveNoise, kLowestThreshold, kHighestThreshold))
        slicesToLinger_ = kLingerSlices;
    else if (slicesToLinger_ > 0)
        --slicesToLinger_;
    return slicesToLinger_ > 0;
}

} // namespace engine
