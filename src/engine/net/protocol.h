#pragma once

#include "engine/net/transport.h"

namespace engine {

/// A packet is a run of blocks. Each block is one message: one of these bytes, then what its comment lists.
/// A "member" is three compact numbers: the identity, the component's place in it and the member's in that.
enum class MessageKind : std::uint8_t {
    // From the host.
    LoadScene, ///< number of the change, scene index, the identities that survive
    Spawn,     ///< a block for each object; see `Server::describe`
    Destroy,   ///< identity
    Call,      ///< member, arguments
    // From a client.
    Ready,         ///< number of the scene change
    RequestPlayer, ///< nothing
    Command,       ///< member, arguments
    // Either way.
    Variable, ///< member, value
    Custom,   ///< the record's `kMessageId`, the record
};

/// Bits of a spawned object's flags, as one client sees it.
inline constexpr std::uint8_t kOwnedFlag = 1, kPlayerFlag = 2;

/// A client's packets are cut well below this, so a larger one is an attack.
inline constexpr std::size_t kLargestClientPacket = 256 << 10;

/// Gathers a frame's messages to one peer into as few packets as will do.
class Outbox {
public:
    void add(ByteView message);
    std::vector<Bytes> take();
    void sendTo(Transport& transport, PeerId peer);

private:
    std::vector<Writer> packets_;
};

/// Sends one message at once, past the outbox.
void sendUnreliably(Transport& transport, PeerId peer, ByteView message);

} // namespace engine
