#pragma once

#include "engine/net/network.h"

namespace game {
using namespace engine;

/// What the host tells a client that asks for its player object. The client judges it itself.
struct ServerMessage {
    static constexpr std::uint8_t kMessageId = 1;

    std::string ServerVersion;
    bool RoomIsFull = false;
    /// The player ids that this host has kicked; no list when there are none.
    std::optional<std::vector<std::int32_t>> BannedIds;

    auto fields() { return std::tie(ServerVersion, RoomIsFull, BannedIds); }
};

/// Leaves, with a pop-up, a game whose greeting this phone cannot accept.
class ServerMsgHandler : public Component {
public:
    Template PopUpPrefab;

private:
    void onCreate() override;
    void OnMessageRecive(const ServerMessage& greeting);
    std::optional<std::string_view> objectionTo(const ServerMessage& greeting) const;
};

/// The pop-up "Failed to connect!", with the reason translated.
void showConnectionFailure(Runtime& runtime, Template popUp, std::string_view reason);

} // namespace game
