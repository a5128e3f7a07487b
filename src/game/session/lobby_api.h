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

    Json toJson() const;
    /// Nothing unless it is a record; a missing or mistyped member is left empty.
    static std::optional<RoomData> fromJson(const Json& json);
};

struct RoomCodePayload {
    std::string room_code;

    Json toJson() const { return Json::Record{{"room_code", room_code}}; }
};

struct HostIdPayload {
    int host_account_id = 0;

    Json toJson() const { return Json::Record{{"host_account_id", host_account_id}}; }
};

/// Reads the bare arrays that the lobby answers with.
struct JsonHelper {
    /// Nothing unless the text is an array whose every entry `T::fromJson` reads.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        const auto parsed = Json::parse(json);
        const auto* entries = parsed ? parsed->as<Json::Array>() : nullptr;
        if (!entries) return std::nullopt;
        std::vector<T> items;
        for (const Json& entry : *entries) {
            auto item = T::fromJson(entry);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }
};

/// What the remote configuration last gave, or an address that serves nothing.
std::string lobbyApiUrl(Runtime& runtime);

void listRoom(Runtime& runtime, const std::string& apiUrl, const RoomData& room);
void unlistRoomsOfHost(Runtime& runtime, const std::string& apiUrl, const HostIdPayload& host);

struct RemoveLobbyFromDB {
    /// The request outlives the scene, and whoever made it.
    static void Remove(Runtime& runtime, const std::string& roomCode);
};

} // namespace game
