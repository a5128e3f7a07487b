/*
 * Converts rooms to and from JSON and posts changes to the public room list. The posts share one
 * helper, which names the action in the query and sends the payload as the body. Nothing comes
 * back to the callers.
 */
#include "game/session/lobby_api.h"

#include "engine/web/web.h"
#include "game/common/constants.h"

namespace game {
namespace {

// The action "add" gives an address that ends in "?action=add", so `apiUrl` must not bring a query
// of its own.
void post(Runtime& runtime, const std::string& apiUrl, std::string_view action, const Json& body) {
    runtime.shared<WebClient>().post(fmt::format("{}?action={}", apiUrl, action), body.text());
}

} // namespace

// These keys must stay the same as those that `fromJson` reads.
Json RoomData::toJson() const {
    return Json::Record{{"room_code", room_code},           {"room_name", room_name},
                        {"host_name", host_name},           {"host_account_id", host_account_id},
                        {"players_amount", players_amount}, {"region", region}};
}

std::optional<RoomData> RoomData::fromJson(const Json& json) {
    if (!json.as<Json::Record>()) return std::nullopt;
    return RoomData{json.memberOr<std::string>("room_code"),
                    json.memberOr<std::string>("room_name"),
                    json.memberOr<std::string>("host_name"),
                    int(json.memberOr<std::int64_t>("host_account_id")),
                    int(json.memberOr<std::int64_t>("players_amount")),
                    json.memberOr<std::string>("region")};
}

std::string lobbyApiUrl(Runtime& runtime) {
    return runtime.stored().text(Constants::LobbyApiUrlKey, "https://lobby.invalid/");
}

void listRoom(Runtime& runtime, const std::string& apiUrl, const RoomData& room) {
    post(runtime, apiUrl, "add", room.toJson());
}

void unlistRoomsOfHost(Runtime& runtime, const std::string& apiUrl, const HostIdPayload& host) {
    post(runtime, apiUrl, "delete_by_host_id", host.toJson());
}

// The code alone is enough here, so a guest whose join failed can have the room removed without
// knowing its host.
void RemoveLobbyFromDB::Remove(Runtime& runtime, const std::string& roomCode) {
    post(runtime, lobbyApiUrl(runtime), "remove_by_code", RoomCodePayload{roomCode}.toJson());
}

} // namespace game
