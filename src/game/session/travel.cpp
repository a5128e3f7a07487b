/*
 * Moves the session to another scene and spawns objects on the host. A request goes from
 * RequestSceneChange() as a command to travel(), which checks it, picks the destination and
 * readies the chat and the ship before the change starts.
 */
#include "game/session/travel.h"

#include "game/common/constants.h"
#include "game/crew/network_chat.h"
#include "game/economy/destination_board.h"
#include "game/world/ship_bounds.h"

namespace game {

void serverChangeTargetScene::RequestSceneChange() {
    if (!onlyForServer || isServer()) CmdRequestSceneChange();
}

void serverChangeTargetScene::travel(Connection& sender) {
    // Checked again on the host, because the command accepts any client and the first check ran at
    // the sender.
    if (onlyForServer && !sender.isLocal()) return;
    // A sender that is not ready asked before it knew of the last change.
    if (network().isChangingScene() || !sender.isReady()) return;
    const std::string_view scene = destination();
    if (auto* chat = find<NetworkChat>())
        chat->GameIsInProgress =
            scene != Constants::SpaceVoidSceneName && scene != Constants::CompanySceneName;
    if (auto* ship = DontDrestroyOnLoad::instance(runtime())) ship->MoveToDontDestroyOnLoad();
    network().changeScene(scene);
}

std::string_view serverChangeTargetScene::destination() const {
    // A fixed scene wins over the crew's choice; without a destination display, the first moon is
    // used.
    if (!predefine.empty()) return predefine;
    const auto* choice = find<DisplayLocationDestination>();
    return Constants::MoonsNameBySceneIndex(choice ? choice->TargetPlanet : scenes::kFirstMoon);
}

void SpawnServerGamobjectsOnConnect::StartAction() {
    if (isServer() && isAction) spawn();
}

void SpawnServerGamobjectsOnConnect::onStartServer() {
    // With isAction set, spawning is left to StartAction().
    if (!isAction && !DontDrestroyOnLoad::instance(runtime())) spawn();
}

void SpawnServerGamobjectsOnConnect::spawn() {
    Object& spawned = network().spawn(instantiate(item, point->pose()));
    if (makeDontDestroyOnLoad) spawned.keepAcrossLoads();
}

} // namespace game
