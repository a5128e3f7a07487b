#pragma once

#include "engine/web/web.h"
#include "services/lobby.h"
#include "services/relay_desk.h"

namespace services {

struct Settings {
    std::string region = "europe-west4";
    /// Members that replace, or add to, those of the standard configuration document.
    Json::Record configuration;
    Limits limits;
};

/// Everything that the services do, with no socket, thread or clock of its own.
class Backend {
public:
    /// The most links that the relay's transport should take.
    static constexpr int kMostLinks = 4000;

    Backend(engine::Transport& relayTransport, Settings settings);

    engine::Reply answer(const Request& request, double now);
    /// Forwards relay traffic and lets things expire. False when more traffic is waiting.
    bool advance(double now);

private:
    Json route(const Request& request, double now);
    Json configuration(const Request& request) const;

    Settings settings_;
    Relay relay_;
    RelayDesk desk_;
    Lobby lobby_;
    double nextExpiry_ = 0;
};

} // namespace services
