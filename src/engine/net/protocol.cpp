/*
 * Packs messages as blocks into reliable packets, which add fills and take or sendTo empties, or
 * sends one message alone and unreliably.
 */
#include "engine/net/protocol.h"

#include <utility>

namespace engine {

void Outbox::add(ByteView message) {
    constexpr std::size_t kFullPacket = 32 << 10;
    // The size is checked before the message goes in, so a packet of 32767 bytes still takes one
    // more.
    if (packets_.empty() || packets_.back().bytes.size() >= kFullPacket) packets_.emplace_back();
    packets_.back().block(message);
}

std::vector<Bytes> Outbox::take() {
    std::vector<Bytes> packets;
    for (Writer& packet : std::exchange(packets_, {})) packets.push_back(std::move(packet.bytes));
    return packets;
}

void Outbox::sendTo(Transport& transport, PeerId peer) {
    for (const Bytes& packet : take()) transport.send(peer, packet, Delivery::Reliable);
}

void sendUnreliably(Transport& transport, PeerId peer, ByteView message) {
    transport.send(peer, Writer().block(message).bytes, Delivery::Unreliable);
}

} // namespace engine
