#pragma once

#include "engine/audio/samples.h"
#include "engine/net/wire.h"
#include "engine/voice/microphone.h"

struct OpusDecoder;
struct OpusEncoder;

namespace engine {

/// Voice travels in slices of 20 ms.
inline constexpr int kSliceSamples = kVoiceRate / 50;
inline constexpr std::size_t kLargestSlice = 256;

class VoiceEncoder {
public:
    VoiceEncoder();

    Bytes encode(std::span<const float, kSliceSamples> slice);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> state_;
};

/// Every call gives one slice, however damaged its input.
class VoiceDecoder {
public:
    VoiceDecoder();

    Samples decode(ByteView slice);
    /// A guess at how the voice goes on.
    Samples invent() { return decode({}); }

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> state_;
};

} // namespace engine
