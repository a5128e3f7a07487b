#include "game/session/lobby_api.h"

#include "engine/web/web.h"
#include "game/common/constants.h"

namespace game {
namespace {

void post(Runtime& runtime, std::string_view action, Json::Record body) {
    runtime.shared<WebClient>().post(fmt::format("{}?action={}", lobbyApiUrl(runtime), action),
                                     Json(std::move(body)).text());
}

} // namespace

std::optional<std::vector<RoomData>> RoomData::parseList(std::string_view text) {
    const auto json = Json::parse(text);
    const auto* entries = json ? json->as<Json::Array>() : nullptr;
    if (!entries) return std::nullopt;
    std::vector<RoomData> rooms;
    for (const Json& room : *entries) {
        if (!room.as<Json::Record>()) return std::nullopt;
        rooms.push_back(
            {room.memberOr<std::string>("room_code"), room.memberOr<std::string>("room_name"),
             room.memberOr<std::string>("host_name"), int(room.memberOr<std::int64_t>("host_account_id")),
             int(room.memberOr<std::int64_t>("players_amount")), room.memberOr<std::string>("region")});
    }
    return rooms;
}

std::string lobbyApiUrl(Runtime& runtime) {
    return runtime.stored().text(Constants::LobbyApiUrlKey, "https://lobby.invalid/");
}

void listRoom(Runtime& runtime, const RoomData& room) {
    post(runtime, "add",
         {{"room_code", room.room_code},
          {"room_name", room.room_name},
          {"host_name", room.host_name},
          {"host_account_id", room.host_account_id},
          {"players_amount", room.players_amount},
          {"region", room.region}});
}

void unlistRoomsOfHost(Runtime& runtime, int hostAccountId) {
    post(runtime, "delete_by_host_id", {{"host_account_id", hostAccountId}});
}

void RemoveLobbyFromDB::Remove(Runtime& runtime, const std::string& roomCode) {
    post(runtime, "remove_by_code", {{"room_code", roomCode}});
}

} // namespace game
