#pragma once

#include "engine/net/identity.h"

/// The parts of voice chat that go on a player object.
namespace engine {

/// A channel of talk, such as one for the living and one for the dead.
using VoiceRoom = std::uint8_t;

/// Gives a player a voice, which comes from this component's object, whether that is active or not.
class VoiceTracker : public Component {
public:
    /// Its player has been spawned.
    bool isTracking() const { return playerId() != 0; }
    /// One word, the same on every phone; empty until it is tracking.
    std::string voiceName() const;
    NetId playerId() const;
};

// Of the next two, those count that are live and either on the local player's object or on no networked
// object at all. Switching their objects on and off moves the player between rooms.

/// Sends the microphone into a room. With several, the newest counts; with none, nothing is sent.
class VoiceBroadcaster : public Component {
public:
    VoiceRoom room = 0;
    /// Otherwise it is heard alike everywhere.
    bool isPositional = true;
};

/// Lets this phone hear a room.
class VoiceReceiver : public Component {
public:
    VoiceRoom room = 0;
};

} // namespace engine
