#pragma once

#include "engine/core/ref.h"
#include "engine/net/protocol.h"

namespace engine {

class Identity;

/// The host's view of one client, its own included.
class Connection : public Tracked {
public:
    explicit Connection(PeerId peer) : peer_(peer) {}

    PeerId peer() const { return peer_; }
    /// The host's own client.
    bool isLocal() const { return peer_ == kHostPeer; }
    /// It has confirmed the latest scene change.
    bool isReady() const { return ready_; }
    /// Null until the client has been given a player object.
    Identity* player() const { return player_.get(); }

    /// Ends the link in this frame, after what has been sent to it. Ignored for the host's own client.
    void disconnect() { closing_ = !isLocal(); }

private:
    friend class Server;

    PeerId peer_;
    Ref<Identity> player_;
    Outbox outbox_;
    bool ready_ = false;
    /// It has been sent every object, and so is kept up to date.
    bool observing_ = false;
    bool closing_ = false;
};

} // namespace engine
