/*
 * Wraps what goes to each peer in a relay packet and unwraps what comes back into events of that
 * peer. `poll` drives it: once the relay link is up it sends the ticket, and the first Joined
 * opens the way for `send`. `peers_` decides whose packets pass and who is still owed a
 * Disconnected.
 */
#include "engine/online/relay_transport.h"

#include "engine/online/relay_protocol.h"

namespace engine {

RelayTransport::RelayTransport(std::unique_ptr<Transport> toRelay, std::string ticket, bool isHost)
    : toRelay_(std::move(toRelay)), ticket_(std::move(ticket)), isHost_(isHost) {
    if (!isHost) peers_.insert(kHostPeer);
}

std::optional<Transport::Event> RelayTransport::poll() {
    while (const auto event = toRelay_->poll()) {
        if (event->kind == Event::Kind::Connected) {
            const Bytes ticket(ticket_.begin(), ticket_.end());
            toRelay_->send(kHostPeer,
                           RelayPacket{.kind = RelayPacket::Kind::Hello, .payload = ticket}.encode(),
                           Delivery::Reliable);
        } else if (event->kind == Event::Kind::Disconnected) {
            isLost_ = true;
            if (isHost_) return Event{Event::Kind::Unreachable, kHostPeer};
        } else if (auto unwrapped = unwrap(*event)) {
            return unwrapped;
        }
    }
    // One peer goes per call: a host with peers 3 and 5 hears Unreachable, then that 3 and then 5
    // disconnected, then nothing.
    if (!isLost_ || peers_.empty()) return {};
    return Event{Event::Kind::Disconnected, peers_.extract(peers_.begin()).value()};
}

void RelayTransport::send(PeerId peer, ByteView packet, Delivery delivery) {
    // A joiner's set holds the host from the start, so it is `hasJoined_` that stops early
    // packets; they are dropped, not queued.
    if (hasJoined_ && peers_.contains(peer))
        toRelay_->send(kHostPeer, RelayPacket{RelayPacket::Kind::Data, peer, packet}.encode(), delivery);
}

void RelayTransport::disconnect(PeerId peer) {
    if (!peers_.erase(peer)) return;
    if (peer == kHostPeer)
        toRelay_->disconnect(kHostPeer);
    else
        toRelay_->send(kHostPeer, RelayPacket{RelayPacket::Kind::Left, peer}.encode(), Delivery::Reliable);
}

std::optional<Transport::Event> RelayTransport::unwrap(const Event& carried) {
    const auto packet = RelayPacket::decode(carried.packet);
    if (!packet) return {};
    if (packet->kind == RelayPacket::Kind::Joined) {
        hasJoined_ = true;
        peers_.insert(packet->peer);
        return Event{Event::Kind::Connected, packet->peer};
    }
    // An unreliable packet may overtake the news of its sender.
    if (!hasJoined_ || !peers_.contains(packet->peer)) return {};
    if (packet->kind == RelayPacket::Kind::Data)
        return Event{Event::Kind::Packet, packet->peer, Bytes(packet->payload.begin(), packet->payload.end()),
                     carried.delivery};
    // Erased here, so that losing the relay later does not report the same peer twice.
    peers_.erase(packet->peer);
    return Event{Event::Kind::Disconnected, packet->peer};
}

} // namespace engine
