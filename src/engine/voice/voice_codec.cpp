/*
 * Codes and decodes mono voice with Opus, one slice at a time. Both sides carry state from slice
 * to slice, so each stream needs its own coder and its slices in order.
 */
#include "engine/voice/voice_codec.h"

#include <opus.h>

namespace engine {
namespace {

constexpr int kBitsPerSecond = 24000, kComplexity = 5;

} // namespace

VoiceEncoder::VoiceEncoder()
    : state_(opus_encoder_create(kVoiceRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy) {
    if (!state_) throw std::bad_alloc();
    opus_encoder_ctl(state_.get(), OPUS_SET_BITRATE(kBitsPerSecond));
    opus_encoder_ctl(state_.get(), OPUS_SET_COMPLEXITY(kComplexity));
}

Bytes VoiceEncoder::encode(std::span<const float, kSliceSamples> slice) {
    Bytes bytes(kLargestSlice);
    const int size =
        opus_encode_float(state_.get(), slice.data(), kSliceSamples, bytes.data(), int(bytes.size()));
    // Opus reports an error as a negative size, which becomes an empty result that the capture
    // does not send.
    bytes.resize(std::max(size, 0));
    return bytes;
}

VoiceDecoder::VoiceDecoder() : state_(opus_decoder_create(kVoiceRate, 1, nullptr), opus_decoder_destroy) {
    if (!state_) throw std::bad_alloc();
}

Samples VoiceDecoder::decode(ByteView slice) {
    Samples samples{std::vector<float>(kSliceSamples), kVoiceRate};
    // Opus takes empty input as a lost packet and continues the sound, which is what `invent`
    // relies on. Input it rejects becomes a full slice of silence.
    if (opus_decode_float(state_.get(), slice.data(), int(slice.size()), samples.values.data(), kSliceSamples,
                          0) < 0)
        samples.values.assign(kSliceSamples, 0);
    for (float& value : samples.values) value = clamp(value, -1.f, 1.f);
    return samples;
}

} // namespace engine
