#pragma once

#include "engine/online/relay_protocol.h"
#include "services/request.h"

#include <set>
#include <unordered_map>

namespace services {

using engine::PeerId;

/// Carries packets between the host of each room and its members. It names every sender itself, by the link
/// that a packet came on, so nobody can pose as another.
class Relay {
public:
    struct Room {
        std::string joinCode;
        std::string hostTicket;
        std::string memberTicket;
        /// The address that asked for it.
        std::string owner;
        std::size_t size = 0;
        double allocatedAt = 0;
        std::optional<PeerId> host;
        std::set<PeerId> members;
    };

    Relay(engine::Transport& transport, const Limits& limits) : transport_(transport), limits_(limits) {}

    /// The room ends when its host leaves, or does not turn up.
    const Room& allocate(const std::string& owner, int size, double now);
    const Room* roomWithCode(const std::string& joinCode) const;
    const Room* roomHostedWith(const std::string& ticket) const;

    /// Forwards what has arrived. False when more is waiting.
    bool forward(double now);
    void expire(double now);

private:
    struct Stranger {
        std::string address;
        double since;
    };

    void greet(PeerId peer, double now);
    void receive(const engine::Transport::Event& event);
    void admit(PeerId peer, const std::string& ticket);
    void introduce(const Room& room, PeerId member);
    void send(PeerId to, const engine::RelayPacket& packet,
              engine::Delivery delivery = engine::Delivery::Reliable);
    void drop(PeerId peer);
    void close(Room& room);

    engine::Transport& transport_;
    Limits limits_;
    /// By join code.
    std::map<std::string, Room> rooms_;
    std::unordered_map<std::string, Room*> roomOfTicket_;
    std::unordered_map<PeerId, Room*> roomOfPeer_;
    std::map<PeerId, Stranger> strangers_;
};

} // namespace services
