#pragma once

#include "engine/net/transport.h"

namespace engine {

/// The real network, over IPv4 UDP.
class UdpSockets : public Sockets {
public:
    UdpSockets();
    ~UdpSockets() override;

    /// Seconds without an answer after which a link of this phone's is given up, for links opened later.
    float linkTimeout = kLinkTimeout;

    std::unique_ptr<Transport> listen(const Address& local, int mostPeers) override;
    std::unique_ptr<Transport> connect(const Address& remote) override;
    std::unique_ptr<Datagrams> openDatagrams(const Address& local) override;
};

} // namespace engine
