#pragma once

#include "engine/core/random.h"
#include "engine/net/udp_sockets.h"

namespace engine {

/// For tests and measurements: joins a host on this machine through a port of its own, which counts the
/// datagrams and can lose some. It carries one link at a time.
class MeteredSockets : public UdpSockets {
public:
    /// The share that is lost in either direction.
    float loss = 0;
    std::size_t datagramsLost = 0;
    /// UDP payload.
    std::size_t bytesFromHost = 0;

    std::unique_ptr<Transport> connect(const Address& remote) override;
    /// Passes on what has arrived; call it in every frame.
    void forward();

private:
    std::unique_ptr<Datagrams> middle_;
    Address host_, client_;
    Random random_;
};

} // namespace engine
