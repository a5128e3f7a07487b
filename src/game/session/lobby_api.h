#pragma once

#include "engine/formats/json.h"
#include "engine/scene/runtime.h"

/// The lobby web API as the game speaks it. Its posts are sent once, and their outcome is ignored.
namespace game {
using namespace engine;

struct RoomData {
    std::string room_code;
    std::string room_name;
    std::string host_name;
    int host_account_id = 0;
    int players_amount = 0;
    /// A display name, such as "Europe".
    std::string region;

    /// Nothing unless the text is an array of objects.
    static std::optional<std::vector<RoomData>> parseList(std::string_view text);
};

/// What the remote configuration last gave, or an address that serves nothing.
std::string lobbyApiUrl(Runtime& runtime);

void listRoom(Runtime& runtime, const RoomData& room);
void unlistRoomsOfHost(Runtime& runtime, int hostAccountId);

struct RemoveLobbyFromDB {
    /// The request outlives the scene, and whoever made it.
    static void Remove(Runtime& runtime, const std::string& roomCode);
};

} // namespace game
