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
    /// Has the host run one of its commands with these arguments, from this intruder, as it reads one in a
    /// packet, but past the packet: a malformed message is refused without dropping the intruder. What the
    /// command sends goes out with the host's next frame.
    void command(Member& command, ByteView arguments);
    /// Its connection on the host.
    Connection& connection();

private:
    Crew& crew_;
    std::unique_ptr<Transport> link_;
    bool isConnected_ = true;
};

/// Every command of every spawned object, as that phone has them; with a sender, those that it may send.
std::vector<Member*> commandsOn(Phone& phone, const Connection* sender = nullptr);

} // namespace rig
