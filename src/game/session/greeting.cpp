/*
 * Judges the host's greeting on the guest's side: each one that arrives is checked for an
 * objection, and if there is one, a pop-up gives the reason and the network session is stopped. An
 * acceptable greeting changes nothing here.
 */
#include "game/session/greeting.h"

#include "game/common/constants.h"
#include "game/common/interface_actions.h"
#include "game/common/localization.h"

#include <algorithm>

namespace game {

void showConnectionFailure(Runtime& runtime, Template popUp, std::string_view reason) {
    showPopUp(runtime, popUp, Localize(runtime, "Failed to connect!"), Localize(runtime, reason));
}

void ServerMsgHandler::onCreate() {
    object().keepAcrossLoads();
    shared<Network>().onMessageFromHost<ServerMessage>(
        *this, [this](const ServerMessage& greeting) { OnMessageRecive(greeting); });
}

void ServerMsgHandler::OnMessageRecive(const ServerMessage& greeting) {
    try {
        const auto objection = objectionTo(greeting);
        if (!objection) return;
        showConnectionFailure(runtime(), PopUpPrefab, *objection);
        shared<Network>().stop();
    } catch (const std::exception& failure) {
        log().error("The server message handler caused an error. {}", failure.what());
    }
}

// The first objection wins, so a guest who is banned from a full room is told only that it is
// full.
std::optional<std::string_view> ServerMsgHandler::objectionTo(const ServerMessage& greeting) const {
    if (greeting.RoomIsFull) return "Room is full of players.";
    if (greeting.ServerVersion != runtime().version()) return "Game Version Mismatch!";
    const int myId = stored().integer(Constants::UnicIdPlayerPrefsKey);
    // A greeting without a list bans nobody, so the list must be tested before it is read.
    if (greeting.BannedIds && std::ranges::count(*greeting.BannedIds, myId))
        return "You are banned from this room.";
    return std::nullopt;
}

} // namespace game
