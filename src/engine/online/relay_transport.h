#pragma once

#include "engine/net/transport.h"

#include <set>

namespace engine {

/// A game's links, all carried by one link to the relay. The ticket decides whether this is the host's end.
/// When the relay is lost, every link ends; a host hears first that it cannot be reached.
class RelayTransport : public Transport {
public:
    RelayTransport(std::unique_ptr<Transport> toRelay, std::string ticket, bool isHost);

    std::optional<Event> poll() override;
    void send(PeerId peer, ByteView packet, Delivery delivery) override;
    void disconnect(PeerId peer) override;
    void flush() override { toRelay_->flush(); }

private:
    std::optional<Event> unwrap(const Event& carried);

    std::unique_ptr<Transport> toRelay_;
    std::string ticket_;
    /// A joiner counts its host from the start, so that a join which fails is reported.
    std::set<PeerId> peers_;
    bool isHost_;
    bool hasJoined_ = false;
    bool isLost_ = false;
};

} // namespace engine
