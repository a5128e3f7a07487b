#pragma once

#include "engine/voice/voice_codec.h"

#include <map>

namespace engine {

/// Turns one speaker's slices, which arrive unevenly, out of order or never, into an unbroken stream.
/// It waits for a missing slice as long as the speakers have something to play, and then fills the hole. When
/// the slice was only late, the filling stays as a longer cushion, so the delay adapts to the link.
class JitterBuffer {
public:
    void put(std::uint32_t sequence, Bytes slice);
    /// What to play next, if it is time for it. The next chance to ask is `secondsUntilNextCall` away.
    std::optional<Samples> take(float secondsQueued, float secondsUntilNextCall);

private:
    VoiceDecoder decoder_;
    std::map<std::uint32_t, Bytes> waiting_;
    std::uint32_t expected_ = 0;
    /// Slices that were made up since the last real one.
    std::uint32_t filled_ = 0;
    bool isFlowing_ = false;
};

} // namespace engine
