#pragma once

#include "engine/net/transport.h"
#include "engine/scene/component.h"

namespace engine {

/// Where this phone looks for games. With a loopback address, hosting too stays off the real network.
struct DiscoverySettings {
    static constexpr std::uint16_t kDefaultPort = 47615;

    Address address{"255.255.255.255", kDefaultPort};

    /// What a host binds.
    std::string localHost() const { return address.isLoopback() ? address.host : ""; }
};

/// Finds games on the local network: a searcher broadcasts a request, and each advertiser answers it.
class Discovery : public Component {
public:
    struct Answer {
        std::uint64_t serverId = 0;
        /// Where the game can be joined.
        Address address;
    };

    /// Throws when another game on this device is advertised already.
    void advertise(std::uint16_t gamePort);
    void search();
    void stop();

    Signal<const Answer&> answered;

    /// Nothing for a datagram that is not an answer.
    static std::optional<Answer> readAnswer(const Datagrams::Datagram& datagram);

private:
    void onFrame() override;
    Routine keepAsking();
    Sockets& sockets() const;

    std::unique_ptr<Datagrams> datagrams_;
    /// Not empty while advertising.
    Bytes answer_;
    RoutineSlot asking_{this};
};

} // namespace engine
