/*
 * Reads a player's id from the `Identity` above the tracker; without one it is 0 and the name
 * empty.
 */
#include "engine/voice/voice_player.h"

namespace engine {

std::string VoiceTracker::voiceName() const {
    return isTracking() ? fmt::format("player-{}", playerId()) : "";
}

NetId VoiceTracker::playerId() const {
    const Identity* identity = object().getInParents<Identity>();
    return identity ? identity->id() : 0;
}

} // namespace engine
