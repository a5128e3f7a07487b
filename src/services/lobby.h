#pragma once

#include "services/relay.h"

namespace services {

/// The list of public rooms. A host renews its listing only when its crew changes, so a listing lasts as long
/// as its room is on the relay, and a minute longer.
class Lobby {
public:
    Lobby(const Relay& relay, const Limits& limits) : relay_(relay), limits_(limits) {}

    Json answer(const Request& request, double now);
    void expire(double now);

private:
    struct Listing {
        std::string code;
        std::string name;
        std::string hostName;
        int hostId = 0;
        int players = 0;
        std::string region;
        /// The address that listed it.
        std::string owner;
        double lastAlive = 0;
    };

    Json list(const std::string& region) const;
    void add(const Request& request, double now);

    const Relay& relay_;
    Limits limits_;
    /// The oldest first.
    std::vector<Listing> listings_;
};

} // namespace services
