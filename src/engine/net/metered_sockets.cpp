/*
 * Puts a relay port between a joining client and its host: `connect` aims the link at that port,
 * and `forward` alone moves the datagrams on.
 */
#include "engine/net/metered_sockets.h"

namespace engine {

std::unique_ptr<Transport> MeteredSockets::connect(const Address& remote) {
    host_ = remote;
    middle_ = openDatagrams({"127.0.0.1"});
    random_ = Random(middle_->port());
    return UdpSockets::connect({"127.0.0.1", middle_->port()});
}

void MeteredSockets::forward() {
    while (const auto datagram = middle_ ? middle_->receive() : std::nullopt) {
        const bool isFromHost = datagram->sender.port == host_.port;
        // Counted before the loss is drawn, so lost datagrams are included.
        if (isFromHost)
            bytesFromHost += datagram->bytes.size();
        else
            client_ = datagram->sender;
        if (random_.chance(loss))
            ++datagramsLost;
        else
            middle_->send(isFromHost ? client_ : host_, datagram->bytes);
    }
}

} // namespace engine
