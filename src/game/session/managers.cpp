#include "game/session/managers.h"

#include "game/common/interface_actions.h"
#include "game/common/localization.h"
#include "game/common/markers.h"
#include "game/crew/losses.h"
#include "game/crew/network_chat.h"
#include "game/crew/roster.h"
#include "game/session/greeting.h"
#include "game/session/online_play.h"

#include <algorithm>

namespace game {

void CrewManager::onPlayerRequested(Connection& connection) {
    const auto playerCount = std::ranges::count_if(network().connections(), &Connection::player);
    ServerMessage greeting{.ServerVersion = runtime().version(),
                           .RoomIsFull = playerCount >= maxPlayersAmount};
    if (const auto* clients = ClientsInLobby::local(runtime()); clients && !clients->kickedPlayersIds.empty())
        greeting.BannedIds = clients->kickedPlayersIds;
    network().sendTo(connection, greeting);
    if (greeting.RoomIsFull) return;
    const Pose start{spawnPoint->position() + GetRandomeSpawnPoint(), spawnPoint->rotation()};
    network().addPlayer(connection, instantiate(playerPrefab, start));
}

void CrewManager::onConnectionEnded() {
    if (const auto* chat = find<NetworkChat>()) chat->RpcRemoveClientFromList();
    shared<CrewLosses>().OnPlayerLost();
}

void CrewManager::onLinkEnded() {
    // A guest whom the host sends away goes at once, and one that it tells of its leaving expects the end; so
    // this host said nothing. A game lost in the background is told of by the offer to join it again.
    if (const auto* offer = find<ReconectDialog>(Inactive::Include); offer && offer->speaksForLostLink())
        return;
    // The link never came up: the host was gone already. The menu comes back with the stop, and the loading
    // screen's own time-out with it.
    if (!network().isConnected())
        return showConnectionFailure(runtime(), popUpPrefab, "Server not responding");
    showPopUp(runtime(), popUpPrefab, Localize(runtime(), "Disconnected!"),
              Localize(runtime(), "The connection to the host was lost."));
}

Vec3 CrewManager::GetRandomeSpawnPoint() {
    constexpr float kReach = 1.5f, kLeastGap = 0.55f;
    Vec3 offset;
    do {
        offset.x = random().real(-kReach, kReach);
        offset.z = random().real(-kReach, kReach);
    } while (distance(offset, lastSpawnedPosition) < kLeastGap);
    return lastSpawnedPosition = offset;
}

void NetworkManagerLan::onClientStarted() {
    if (connectUI) connectUI->destroy();
    if (const auto* tag = find<loadingScreenTag>()) tag->loadingScreen->setActive(true);
}

} // namespace game
