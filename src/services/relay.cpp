/*
 * Admits links to rooms by ticket and passes packets between each room's host and members. A new
 * link waits as a stranger until its first packet shows a ticket, after which `roomOfPeer_` leads
 * from the link to its room. `rooms_` owns the rooms, while the ticket and peer tables hold bare
 * pointers into it, so `close` must clear both before a room is erased. `drop` is the common way
 * out for strangers, members and hosts, and dropping a host closes its room.
 */
#include "services/relay.h"

#include "services/secrets.h"

#include <algorithm>

namespace services {
namespace {

using engine::kHostPeer;
using engine::RelayPacket;
using Event = engine::Transport::Event;
using Kind = RelayPacket::Kind;

constexpr double kTimeToShowTicket = 10, kTimeForHostToTurnUp = 60;
/// A flood must not keep the web requests and the expiry waiting.
constexpr int kEventsPerTurn = 1024;

} // namespace

const Relay::Room& Relay::allocate(const std::string& owner, int size, double now) {
    const auto owned =
        std::ranges::count_if(rooms_, [&](const auto& entry) { return entry.second.owner == owner; });
    if (std::size_t(owned) >= limits_.allocationsPerAddress)
        throw Refusal(Status::TooMany, "this address has too many rooms");
    if (rooms_.size() >= limits_.allocations) throw Refusal(Status::Full, "the relay is full");

    // A code must be unused because it is the key: assigning to an existing one would overwrite a
    // living room.
    std::string code = makeJoinCode();
    while (rooms_.contains(code)) code = makeJoinCode();
    // Host and members start out empty. The pointers stored next remain valid while other rooms
    // come and go, because a `std::map` does not move its elements.
    Room& room = rooms_[code] = {code, makeSecret(), makeSecret(), owner, std::size_t(size), now};
    roomOfTicket_[room.hostTicket] = roomOfTicket_[room.memberTicket] = &room;
    return room;
}

const Relay::Room* Relay::roomWithCode(const std::string& joinCode) const {
    const auto found = rooms_.find(joinCode);
    return found == rooms_.end() ? nullptr : &found->second;
}

const Relay::Room* Relay::roomHostedWith(const std::string& ticket) const {
    const auto found = roomOfTicket_.find(ticket);
    // Both tickets lead to the room, so the comparison is what keeps a member's ticket from
    // passing as the host's.
    return found != roomOfTicket_.end() && found->second->hostTicket == ticket ? found->second : nullptr;
}

bool Relay::forward(double now) {
    int handled = 0;
    // The count is tested before polling; the other way round, the last event would be taken from
    // the transport and lost.
    for (std::optional<Event> event; handled < kEventsPerTurn && (event = transport_.poll()); ++handled) {
        switch (event->kind) {
        case Event::Kind::Connected: greet(event->peer, now); break;
        case Event::Kind::Packet: receive(*event); break;
        case Event::Kind::Disconnected: drop(event->peer); break;
        case Event::Kind::Unreachable: break; // the relay's links travel over nothing else
        }
    }
    transport_.flush();
    // Exactly 1024 events also give false, even if the queue is now empty; the next call then
    // finds that out.
    return handled < kEventsPerTurn;
}

void Relay::expire(double now) {
    // Loops over a copy, because `drop` erases from `strangers_`.
    for (const auto& [peer, stranger] : std::map(strangers_))
        if (now - stranger.since > kTimeToShowTicket) drop(peer);
    for (auto next = rooms_.begin(); next != rooms_.end();) {
        // The iterator moves on before `close` erases the room it pointed to.
        Room& room = next++->second;
        if (!room.host && now - room.allocatedAt > kTimeForHostToTurnUp) close(room);
    }
}

void Relay::greet(PeerId peer, double now) {
    const std::string address = transport_.hostOf(peer);
    const auto waiting =
        std::ranges::count_if(strangers_, [&](const auto& entry) { return entry.second.address == address; });
    // The new link is not counted yet, so with a limit of 32 the 33rd waiting link from one
    // address is dropped.
    if (std::size_t(waiting) >= limits_.strangersPerAddress) return drop(peer);
    strangers_[peer] = {address, now};
}

void Relay::receive(const Event& event) {
    const PeerId sender = event.peer;
    const auto packet = RelayPacket::decode(event.packet);
    // `erase` returns 1 only for a stranger, so this both tests for and ends the waiting. A second
    // Hello from an admitted peer falls through to the last branch and is dropped.
    if (packet && packet->kind == Kind::Hello && strangers_.erase(sender))
        return admit(sender, std::string(packet->payload.begin(), packet->payload.end()));

    const auto found = roomOfPeer_.find(sender);
    // A stranger whose first packet is not a Hello has no room and is dropped here, as is anyone
    // whose packet cannot be decoded.
    if (!packet || found == roomOfPeer_.end()) return drop(sender);
    const Room& room = *found->second;
    const bool fromHost = room.host == sender;
    if (packet->kind == Kind::Data && fromHost) {
        // The host may write to a member before it learns that the member has left, so such a
        // packet is ignored and costs the host nothing.
        if (room.members.contains(packet->peer))
            send(packet->peer, {Kind::Data, kHostPeer, packet->payload}, event.delivery);
    } else if (packet->kind == Kind::Data) {
        // The sender's id comes from the link, not from the packet. Data sent before the host has
        // arrived is discarded.
        if (room.host) send(*room.host, {Kind::Data, sender, packet->payload}, event.delivery);
    } else if (packet->kind == Kind::Left && fromHost) {
        if (room.members.contains(packet->peer)) drop(packet->peer);
    } else {
        drop(sender);
    }
}

// The peer is no longer a stranger here and enters `roomOfPeer_` only at the end. A refusal on the
// way therefore just disconnects it, without telling the host that someone left.
void Relay::admit(PeerId peer, const std::string& ticket) {
    const auto found = roomOfTicket_.find(ticket);
    if (found == roomOfTicket_.end()) return drop(peer);
    Room& room = *found->second;
    if (ticket == room.hostTicket) {
        if (room.host) return drop(peer);
        room.host = peer;
        // Members may arrive before the host, and their introductions have been waiting for it.
        for (const PeerId early : room.members) introduce(room, early);
    } else {
        // The size counts members only; the host comes on top.
        if (room.members.size() >= room.size) return drop(peer);
        room.members.insert(peer);
        if (room.host) introduce(room, peer);
    }
    roomOfPeer_[peer] = &room;
}

// Needs `room.host` to be set, since it is dereferenced without a test.
void Relay::introduce(const Room& room, PeerId member) {
    send(*room.host, {Kind::Joined, member});
    send(member, {Kind::Joined, kHostPeer});
}

void Relay::send(PeerId to, const RelayPacket& packet, engine::Delivery delivery) {
    transport_.send(to, packet.encode(), delivery);
}

void Relay::drop(PeerId peer) {
    transport_.disconnect(peer);
    strangers_.erase(peer);
    // The entry is taken out before the room is touched, so a later Disconnected event for the
    // same peer finds nothing and ends at the next line.
    const auto entry = roomOfPeer_.extract(peer);
    if (!entry) return;
    Room& room = *entry.mapped();
    if (room.host == peer) return close(room);
    room.members.erase(peer);
    if (room.host) send(*room.host, {Kind::Left, peer});
}

// Disconnects the members only: a host that leaves has been disconnected by `drop`, and `expire`
// closes just rooms without one. The room is erased last because its own fields supply the keys,
// and the reference is dead afterwards.
void Relay::close(Room& room) {
    for (const PeerId member : room.members) {
        transport_.disconnect(member);
        roomOfPeer_.erase(member);
    }
    roomOfTicket_.erase(room.hostTicket);
    roomOfTicket_.erase(room.memberTicket);
    rooms_.erase(rooms_.find(room.joinCode));
}

} // namespace services
