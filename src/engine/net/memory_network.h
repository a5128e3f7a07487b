#pragma once

#include "engine/core/random.h"
#include "engine/net/transport.h"

#include <list>

namespace engine {

/// A network inside one process, on a virtual clock, that can be slow, stall and lose packets.
/// It must outlive everything that is opened on it.
class MemoryNetwork {
public:
    class Socket;

    /// One phone's place on the network.
    class Device : public Sockets {
    public:
        Device(MemoryNetwork& network, std::string host) : network_(network), host_(std::move(host)) {}

        /// Seconds that each packet to or from this device is under way, on top of the other end's.
        float delay = 0;
        /// Nothing goes in or out. A link that stays so for `kLinkTimeout` ends on both sides.
        bool stalled = false;
        /// The share of unreliable packets that do not reach this device.
        float loss = 0;
        std::size_t packetsReceived = 0;
        std::size_t bytesReceived = 0;

        const std::string& host() const { return host_; }
        std::unique_ptr<Transport> listen(const Address& local, int mostPeers) override;
        std::unique_ptr<Transport> connect(const Address& remote) override;
        std::unique_ptr<Datagrams> openDatagrams(const Address& local) override;

    private:
        friend class Socket;

        MemoryNetwork& network_;
        std::string host_;
    };

    Device& addDevice();
    void advance(float seconds) { now_ += seconds; }

private:
    std::list<Device> devices_;
    std::vector<Socket*> sockets_;
    double now_ = 0;
    std::uint16_t lastFreePort_ = 50000;
    Random random_;
};

} // namespace engine
