/*
 * Answers web requests by path and drives the relay, the desk and the lobby from one clock value
 * that the caller supplies. A request goes through `route` to a handler, and either its JSON or a
 * caught `Refusal` becomes the reply. Separately, `advance` is to be called over and over: it
 * sweeps out what has expired, then forwards traffic. Both paths change the same rooms and nothing
 * here locks, so the caller must let only one call run at a time.
 */
#include "services/backend.h"

#include <algorithm>

namespace services {
namespace {

constexpr double kExpiryInterval = 1;

} // namespace

// The desk and the lobby keep references to `relay_`, and all three take their limits from
// `settings_`, so the members must stay declared in this order.
Backend::Backend(engine::Transport& relayTransport, Settings settings)
    : settings_(std::move(settings)), relay_(relayTransport, settings_.limits),
      desk_(relay_, settings_.region, settings_.limits), lobby_(relay_, settings_.limits) {}

engine::Reply Backend::answer(const Request& request, double now) {
    // Only a `Refusal` becomes a reply; any other exception passes on to the caller.
    try {
        return {int(Status::Ok), route(request, now).text()};
    } catch (const Refusal& refusal) {
        return {int(refusal.status), Json(Json::Record{{"error", refusal.what()}}).text()};
    }
}

bool Backend::advance(double now) {
    if (now >= nextExpiry_) {
        nextExpiry_ = now + kExpiryInterval;
        // The relay goes first, so that a room it closes in this sweep no longer renews its
        // listing in the lobby.
        relay_.expire(now);
        desk_.expire(now);
        lobby_.expire(now);
    }
    return relay_.forward(now);
}

Json Backend::route(const Request& request, double now) {
    if (request.path == "/config.json") return configuration(request);
    if (request.path == "/lobby") return lobby_.answer(request, now);
    if (request.path == "/relay") return desk_.answer(request, now);
    throw Refusal(Status::NotFound, "there is nothing at this address");
}

Json Backend::configuration(const Request& request) const {
    if (request.body) throw Refusal(Status::WrongMethod, "the configuration cannot be posted");
    Json::Record document{
        {"gameVersion", SALVAGE_VERSION}, {"lobbyApiUrl", "https://" + request.host + "/lobby"},
        {"onlineModeAvailable", true},    {"showAdsDuringGame", false},
        {"showAdsBeforeGame", false},     {"voiceChatInOnlineMode", true}};
    for (const Json::Member& given : settings_.configuration) {
        // A replaced member keeps its position. The search also covers members added by earlier
        // rounds, so of two given members with the same name the later one wins.
        const auto standard = std::ranges::find(document, given.name, &Json::Member::name);
        if (standard == document.end())
            document.push_back(given);
        else
            *standard = given;
    }
    return document;
}

} // namespace services
