#pragma once

#include "engine/net/transport.h"

namespace engine {

/// What passes between a phone and the relay. Each phone has one link, to the relay alone.
struct RelayPacket {
    enum class Kind : std::uint8_t {
        /// From a phone, first of all: the payload is its ticket.
        Hello,
        /// From the relay: `peer` can now be reached.
        Joined,
        /// To or from `peer`.
        Data,
        /// From the relay: `peer` has gone. From a host: send `peer` away.
        Left,
    };

    Kind kind;
    PeerId peer = kHostPeer;
    ByteView payload;

    Bytes encode() const { return Writer().write(kind, peer).raw(payload).bytes; }

    /// The payload points into `bytes`.
    static std::optional<RelayPacket> decode(ByteView bytes) {
        if (bytes.size() < sizeof kind + sizeof peer) return {};
        Reader in(bytes);
        return RelayPacket{in.read<Kind>(), in.read<PeerId>(), in.raw(in.remaining())};
    }
};

} // namespace engine
