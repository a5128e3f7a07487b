#pragma once

#include "engine/net/udp_sockets.h"
#include "engine/online/online_services.h"
#include "engine/web/internet.h"
#include "services/server.h"

namespace bench {

/// The services on a free loopback port, without their limits for one address.
class LoopbackServices {
public:
    struct Room {
        std::unique_ptr<engine::Transport> host;
        std::vector<std::unique_ptr<engine::Transport>> members;
    };

    LoopbackServices();
    ~LoopbackServices();

    /// The links come up as they are polled.
    Room openRoom(int members);

private:
    engine::Allocation await(const engine::Pending<engine::Allocation>& pending);

    std::string folder_;
    services::Server server_;
    engine::UdpSockets sockets_;
    engine::Internet web_;
    engine::Runtime runtime_{{}};
};

} // namespace bench
