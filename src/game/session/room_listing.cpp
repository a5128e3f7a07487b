/*
 * Shows the join code to the local player of an internet game and, on the host, keeps the room's
 * entry in the lobby up to date. The privacy toggle, changes in the clients' info and changes of
 * focus all end in list() or unlist(). Once roomLost() has set lobbyInactive, neither sends
 * anything again, as the flag is never cleared.
 */
#include "game/session/room_listing.h"

#include "engine/scene/handset.h"
#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/crew/network_chat.h"
#include "game/crew/roster.h"
#include "game/session/lobby_api.h"
#include "game/session/online_play.h"

#include <algorithm>

namespace game {
namespace {

std::string displayNameOf(std::string_view regionId) {
    const auto& regions = Constants::RelayServersRegions;
    // An id that is not in the table gets the first region's name, so the table must not be empty.
    const auto found = std::ranges::find(regions, regionId, &Constants::RelayRegion::id);
    return std::string((found == regions.end() ? regions.front() : *found).displayName);
}

} // namespace

void OnlineRoomManager::CopyIdToClipBoard() {
    runtime().device<Handset>()->setClipboard(roomCode->text);
}

void OnlineRoomManager::UpdateRoomInfo() {
    // While a toggle change is waiting out its delay, the listing is left to applyPrivacySoon().
    if (privacyToggle->isOn() && !toggleCor.isRunning()) list();
}

void OnlineRoomManager::onStartClient() {
    networkManager = find<NetworkManagerOnline>(Inactive::Include);
    if (!networkManager || !isLocalPlayer()) return remove();
    apiUrl = lobbyApiUrl(runtime());
    roomCodeTab->setActive(true);
    roomCode->text = networkManager->allocation().joinCode;
    isHost = isServer();
    // On a guest isHost stays false, which also keeps onFocus() and onDestroy() from touching the
    // lobby.
    if (!isHost) return;
    roomPrivacyTab->setActive(true);
    // Only a stored 1 means public.
    privacyToggle->setOn(stored().integer(Constants::RoomPrivacyPlayerPrefsKey) == 1);
    identity().object().require<ClientsInLobby>().OnClientsInfoChange.connect(
        *this, &OnlineRoomManager::UpdateRoomInfo);
    // Heard before the guests' links end, so their leaving lists the room no more.
    network().unreachable.connect(*this, [this] { guarded([&] { roomLost(); }); });
}

void OnlineRoomManager::onFocus(bool hasFocus) {
    if (!isHost || lobbyInactive) return;
    // A public room is off the list while the host is away, and returns only after the relay has
    // confirmed its join code.
    if (hasFocus)
        runDetached(checkAllocation());
    else if (privacyToggle->isOn())
        unlist();
}

void OnlineRoomManager::onDestroy() {
    if (isHost) RemoveLobbyFromDB::Remove(runtime(), roomCode->text);
}

Routine OnlineRoomManager::applyPrivacySoon() {
    co_await seconds(toggleDelay);
    // The toggle is read after the wait, so what counts is where it stands now, not where it stood
    // when pressed.
    privacyToggle->isOn() ? list() : unlist();
}

Routine OnlineRoomManager::checkAllocation() {
    const Pending<std::string> code = shared<OnlineServices>().joinCodeOf(networkManager->allocation());
    co_await code.settled();
    // The code itself is not used: that the relay can still give one shows that the room exists.
    if (!code.failed()) co_return UpdateRoomInfo();
    roomLost();
}

void OnlineRoomManager::roomLost() {
    // The link to the relay may end while the check on a return is under way.
    if (lobbyInactive) return;
    Ref(find<NetworkChat>())
        ->LocalShowPopUpMessage(
            Localize(runtime(), "Disconnected due to timeout!"),
            Localize(runtime(), "to allow other players to join, please rehost the game."));
    // Has to come before the flag is set, since unlist() sends nothing afterwards.
    unlist();
    lobbyInactive = true;
}

void OnlineRoomManager::list() {
    if (lobbyInactive) return;
    // The player count takes in only connections that already have a player.
    listRoom(runtime(), apiUrl,
             {roomCode->text, stored().text(Constants::RoomNamePlayerPrefsKey),
              stored().text(Constants::PlayerNicknamePlayerPrefsKey),
              stored().integer(Constants::UnicIdPlayerPrefsKey),
              int(std::ranges::count_if(network().connections(), &Connection::player)),
              displayNameOf(networkManager->allocation().region)});
}

void OnlineRoomManager::unlist() {
    if (!lobbyInactive)
        unlistRoomsOfHost(runtime(), apiUrl, {stored().integer(Constants::UnicIdPlayerPrefsKey)});
}

} // namespace game
