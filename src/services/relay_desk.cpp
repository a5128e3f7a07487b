/*
 * Serves the posted actions through which a client gets a token, opens a room or exchanges a join
 * code for a ticket. `sign_in` comes first, since the other actions need a token that was issued
 * to the same address. Rooms themselves live in the relay; what is kept here is one `Visitor` per
 * address, with its tokens and its count of wrong codes. `expire` forgets addresses that have been
 * silent for an hour.
 */
#include "services/relay_desk.h"

#include "services/secrets.h"

#include <algorithm>
#include <cctype>

namespace services {
namespace {

constexpr int kLargestRoom = 16;
constexpr double kMinute = 60, kVisitorLifetime = 60 * kMinute;

// Lets a code be typed with spaces and in small letters: "abc 2x3" becomes "ABC2X3". The
// characters are taken as unsigned because the `cctype` functions are undefined for negative
// values.
std::string asJoinCode(const std::string& typed) {
    std::string code;
    for (const unsigned char character : typed)
        if (!std::isspace(character)) code += char(std::toupper(character));
    return code;
}

} // namespace

Json RelayDesk::answer(const Request& request, double now) {
    const std::string& action = request.parameter("action");
    // Built before the visitor is looked up, so a request without a valid body leaves no entry
    // behind. Even `sign_in` must therefore post a JSON object.
    const Arguments arguments(request);
    Visitor& visitor = visitors_[request.sender];
    visitor.lastSeen = now;
    if (action == "sign_in") return signIn(visitor);

    if (std::ranges::count(visitor.tokens, arguments.text("token")) == 0)
        throw Refusal(Status::NotSignedIn, "sign in first");
    if (action == "allocate") {
        const Relay::Room& room =
            relay_.allocate(request.sender, arguments.integer("size", 1, kLargestRoom), now);
        return describe(room, room.hostTicket);
    }
    if (action == "join") return join(visitor, arguments.text("join_code"), now);
    if (action == "join_code") {
        // Yields null for a member's ticket as well as for an ended room, so only the host's
        // ticket gets the code again.
        const Relay::Room* room = relay_.roomHostedWith(arguments.text("ticket"));
        if (!room) throw Refusal(Status::NotFound, "the room has ended");
        return describe(*room, room->hostTicket);
    }
    throw Refusal(Status::BadRequest, "there is no such action");
}

void RelayDesk::expire(double now) {
    std::erase_if(visitors_,
                  [&](const auto& entry) { return now - entry.second.lastSeen > kVisitorLifetime; });
}

Json RelayDesk::signIn(Visitor& visitor) const {
    // The oldest token makes way: with a limit of 64, the 65th sign-in from an address ends its
    // first session.
    if (visitor.tokens.size() >= limits_.sessionsPerAddress) visitor.tokens.pop_front();
    return Json::Record{{"token", visitor.tokens.emplace_back(makeSecret())}};
}

Json RelayDesk::join(Visitor& visitor, const std::string& typed, double now) const {
    // The minute runs from the first wrong code, not the latest. With a limit of 10 and wrong
    // codes from 100 to 105, everything is refused through 160, and the count restarts after that.
    // Refused tries are not counted, and a right code does not clear the count.
    if (now - visitor.guessingSince > kMinute) visitor.wrongCodes = 0;
    // Right codes are refused too, or the answer would still tell a guesser what they want to know.
    if (visitor.wrongCodes >= limits_.wrongCodesPerMinute)
        throw Refusal(Status::TooMany, "too many wrong codes; wait a minute");
    if (const Relay::Room* room = relay_.roomWithCode(asJoinCode(typed)))
        return describe(*room, room->memberTicket);
    if (visitor.wrongCodes++ == 0) visitor.guessingSince = now;
    throw Refusal(Status::NotFound, "no room has this code");
}

Json RelayDesk::describe(const Relay::Room& room, const std::string& ticket) const {
    return Json::Record{{"join_code", room.joinCode}, {"region", region_}, {"ticket", ticket}};
}

} // namespace services
