/*
 * Keeps a list of rooms in memory, which web requests read by region and change by adding or
 * removing entries. `answer` picks the action, and what it throws leaves the list as it was.
 * Adding a code that is already listed overwrites that entry, so a code appears once at most.
 * `expire` must be called regularly, since it asks the relay which rooms still exist and removes
 * listings whose rooms have been gone too long.
 */
#include "services/lobby.h"

#include <algorithm>

namespace services {
namespace {

constexpr double kListingLifetime = 60;
constexpr std::size_t kLongestList = 100;

} // namespace

Json Lobby::answer(const Request& request, double now) {
    const std::string& action = request.parameter("action");
    if (action == "get") {
        if (request.body) throw Refusal(Status::WrongMethod, "the list cannot be posted");
        // Reading needs only the query, whereas the other actions take their arguments from a
        // posted body.
        return list(request.parameter("region"));
    }
    if (action == "add") {
        add(request, now);
    } else if (action == "delete_by_host_id") {
        const int hostId = Arguments(request).integer("host_account_id");
        // Finding nothing to erase is no error: the reply is the same empty object.
        std::erase_if(listings_, [&](const Listing& listing) { return listing.hostId == hostId; });
    } else if (action == "remove_by_code") {
        const std::string code = Arguments(request).text("room_code");
        std::erase_if(listings_, [&](const Listing& listing) { return listing.code == code; });
    } else {
        throw Refusal(Status::BadRequest, "there is no such action");
    }
    return Json::Record{};
}

void Lobby::expire(double now) {
    // Renewal comes before removal, so a room still on the relay cannot lose its listing. If a
    // room was last seen at 100, its listing stays through 160 and goes at the first sweep after
    // that.
    for (Listing& listing : listings_)
        if (relay_.roomWithCode(listing.code)) listing.lastAlive = now;
    std::erase_if(listings_,
                  [&](const Listing& listing) { return now - listing.lastAlive > kListingLifetime; });
}

Json Lobby::list(const std::string& region) const {
    Json::Array rooms;
    for (const Listing& listing : listings_) {
        // The cap counts only rooms of the wanted region, so others ahead in the list take no
        // places. With 150 matches, the first 100 in list order are returned.
        if (listing.region != region || rooms.size() >= kLongestList) continue;
        rooms.emplace_back(Json::Record{{"room_code", listing.code},
                                        {"room_name", listing.name},
                                        {"host_name", listing.hostName},
                                        {"host_account_id", listing.hostId},
                                        {"players_amount", listing.players},
                                        {"region", listing.region}});
    }
    return rooms;
}

void Lobby::add(const Request& request, double now) {
    const Arguments room(request);
    Listing listing;
    // Everything is read into a local listing first, so a missing or malformed argument is refused
    // before `listings_` is touched.
    listing.code = room.text("room_code");
    listing.name = room.text("room_name");
    listing.hostName = room.text("host_name");
    listing.hostId = room.integer("host_account_id");
    listing.players = room.integer("players_amount", 0);
    listing.region = room.text("region");
    listing.owner = request.sender;
    listing.lastAlive = now;
    if (listing.code.empty()) throw Refusal(Status::BadRequest, "\"room_code\" is empty");

    const auto known = std::ranges::find(listings_, listing.code, &Listing::code);
    // A renewal skips the limit per address; otherwise an address that had used up its allowance
    // could not update the rooms it already lists.
    const bool isRenewal = known != listings_.end() && known->owner == listing.owner;
    const auto owned = std::size_t(std::ranges::count(listings_, listing.owner, &Listing::owner));
    if (!isRenewal && owned >= limits_.listingsPerAddress)
        throw Refusal(Status::TooMany, "this address has listed too many rooms");
    // Overwriting does not lengthen the list, so it works even when the list is full, and the
    // entry keeps its place.
    if (known != listings_.end())
        *known = std::move(listing);
    else if (listings_.size() < limits_.listings)
        listings_.push_back(std::move(listing));
    else
        throw Refusal(Status::Full, "the list is full");
}

} // namespace services
