#include "game/session/online_play.h"

#include "engine/scene/handset.h"
#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/common/markers.h"
#include "game/session/greeting.h"
#include "game/session/lobby_api.h"

namespace game {

void NetworkManagerOnline::enter(const Allocation& room) {
    relayRoom = room;
    auto transport = shared<OnlineServices>().openTransport(room);
    room.isHost ? startHost(std::move(transport)) : startClient(std::move(transport));
}

void MenuConnect::CreateGame() {
    showLoadingScreen(true);
    runDetached(host());
}

void MenuConnect::JoinGame(const std::string& joinCode, bool isLobbyPosition) {
    if (!shared<OnlineServices>().isStarted()) return;
    showLoadingScreen(true);
    runDetached(join(joinCode, isLobbyPosition));
}

void MenuConnect::PasteJoinCode() {
    joinCodeField->setText(runtime().device<Handset>()->clipboard());
}

Routine MenuConnect::signIn() {
    auto& online = shared<OnlineServices>();
    Pending<bool> step = online.start();
    co_await step.settled();
    if (!step.failed() && !online.isSignedIn()) {
        step = online.signIn();
        co_await step.settled();
    }
    if (step.failed()) log().warn("cannot sign in to the online services: {}", step.failure());
}

Routine MenuConnect::host() {
    const Pending<Allocation> room = shared<OnlineServices>().allocate(numberOfPlayers);
    co_await room.settled();
    // The loading screen's time-out tells the player.
    if (room.failed())
        log().error("the relay gave no room: {}", room.failure());
    else
        relayNetworkManager->enter(room.value());
}

Routine MenuConnect::join(std::string joinCode, bool isLobbyPosition) {
    const Pending<Allocation> room = shared<OnlineServices>().join(joinCode);
    co_await room.settled();
    if (!room.failed()) co_return relayNetworkManager->enter(room.value());
    log().info("cannot join: {}", room.failure());
    if (isLobbyPosition) RemoveLobbyFromDB::Remove(runtime(), joinCode);
    failedToConnect(isLobbyPosition ? "this room doesn't exist anymore" : "wrong room ID");
}

void MenuConnect::showLoadingScreen(bool shown) const {
    if (const auto* tag = find<loadingScreenTag>()) tag->loadingScreen->setActive(shown);
}

void MenuConnect::failedToConnect(std::string_view reason) {
    // The manager has not started, so it is as good as new: the player can mend a typo without setting out
    // again.
    showConnectionFailure(runtime(), PopUpPrefab, reason);
    showLoadingScreen(false);
}

void RoomSettings::onEnable() {
    privacyToggle->show(stored().integer(Constants::RoomPrivacyPlayerPrefsKey, 1) == 1);
    const std::string madeUp =
        Localize(runtime(), "Random Lobby №") + std::to_string(random().integer(1000, 10000));
    if (roomsNameField->text().empty())
        roomsNameField->setText(stored().text(Constants::RoomNamePlayerPrefsKey, madeUp));
}

void RoomSettings::onDisable() {
    if (!roomsNameField->text().empty())
        stored().setText(Constants::RoomNamePlayerPrefsKey, roomsNameField->text());
    stored().setInteger(Constants::RoomPrivacyPlayerPrefsKey, privacyToggle->isOn());
}

void ReconectDialog::TryToReconect() {
    auto* menu = find<MenuConnect>(Inactive::Include);
    if (!menu) return;
    menu->joinCodeField->setText(std::exchange(offeredCode, {}));
    menu->JoinGame();
}

void ReconectDialog::onCreate() {
    object().keepAcrossLoads();
    shared<Network>().linkEnded.connect(*this, [this] { isLinkLost = true; });
}

void ReconectDialog::onFocus(bool hasFocus) {
    if (hasFocus) return checking.run(offerIfEnded());
    // With no game running, a code still held names one that ended since it was remembered, and that only
    // the check to come will tell of: the game went under in the background and the return was too brief.
    if (!shared<Network>().isClient()) return;
    const auto* managerOnline = find<NetworkManagerOnline>();
    roomCode = managerOnline ? managerOnline->allocation().joinCode : "";
    isLinkLost = false;
}

Routine ReconectDialog::offerIfEnded() {
    constexpr float kTimeToNotice = 0.2f;
    co_await seconds(kTimeToNotice);
    // From now on, a link that ends is told of as any other.
    std::string code = std::exchange(roomCode, {});
    if (code.empty() || shared<Network>().isClient() || !std::exchange(isLinkLost, false)) co_return;
    offeredCode = std::move(code);
    reconectDialog->setActive(true);
}

} // namespace game
