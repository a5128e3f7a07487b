#pragma once

#include "engine/voice/voice_codec.h"

namespace engine {

/// Cuts what the microphone hears into coded slices, and keeps those in which somebody speaks.
class VoiceCapture {
public:
    struct Slice {
        Bytes coded;
        /// The slice before this one once more, so that a single loss costs nothing. Empty after a pause.
        Bytes previous;
        /// The root of the mean square, from 0 to 1.
        float amplitude = 0;
    };

    std::vector<Slice> process(const std::vector<float>& heard);

private:
    bool isSpeech(float amplitude);

    VoiceEncoder encoder_;
    std::vector<float> unsliced_;
    Bytes previous_;
    float noiseFloor_ = 0;
    int slicesToLinger_ = 0;
};

} // namespace engine
