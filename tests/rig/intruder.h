#pragma once

#include "engine/net/networked.h"
#include "rig/crew.h"

namespace rig {

/// A client that runs no game: it gets a player object from the crew's host, and then sends what it likes.
class Intruder {
public:
    explicit Intruder(Crew& crew);

    /// The host has not dropped it.
    bool isConnected();
    void sendPacket(ByteView packet) { link_->send(kHostPeer, packet, Delivery::Reliable); }
    void sendMessage(ByteView message) { sendPacket(Writer().block(message).bytes); }

private:
    std::unique_ptr<Transport> link_;
    bool isConnected_ = true;
};

/// Every command of every spawned object, as that phone has them.
std::vector<Member*> commandsOn(Phone& phone);

} // namespace rig
