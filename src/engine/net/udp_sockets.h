#pragma once

#include "engine/net/transport.h"

namespace engine {

class LinkCloser;

/// The real network, over IPv4 UDP. The transports that it makes must not outlive it: a closed one may still
/// be ending its links, for 200 ms at most, and this waits for them.
class UdpSockets : public Sockets {
public:
    UdpSockets();
    ~UdpSockets() override;

    /// Seconds without an answer after which a link of this phone's is given up, for links opened later.
    float linkTimeout = kLinkTimeout;

    std::unique_ptr<Transport> listen(const Address& local, int mostPeers) override;
    std::unique_ptr<Transport> connect(const Address& remote) override;
    std::unique_ptr<Datagrams> openDatagrams(const Address& local) override;

private:
    std::unique_ptr<LinkCloser> closer_;
};

} // namespace engine
