#pragma once

#include "services/relay.h"

#include <deque>

namespace services {

/// The relay's web API: signs phones in, and hands out rooms and the tickets that admit to them.
class RelayDesk {
public:
    RelayDesk(Relay& relay, std::string region, const Limits& limits)
        : relay_(relay), region_(std::move(region)), limits_(limits) {}

    Json answer(const Request& request, double now);
    void expire(double now);

private:
    /// All that is known of one address. A phone that is forgotten simply signs in again.
    struct Visitor {
        std::deque<std::string> tokens;
        double lastSeen = 0;
        double guessingSince = 0;
        int wrongCodes = 0;
    };

    Json signIn(Visitor& visitor) const;
    Json join(Visitor& visitor, const std::string& typed, double now) const;
    Json describe(const Relay::Room& room, const std::string& ticket) const;

    Relay& relay_;
    std::string region_;
    Limits limits_;
    std::map<std::string, Visitor> visitors_;
};

} // namespace services
