#include "game/crew/network_chat.h"

#include "game/common/interface_actions.h"
#include "game/common/localization.h"
#include "game/sync/player_anchors.h"

namespace game {

void NetworkChat::LocalShowPopUpMessage(std::string title, std::string message) {
    showPopUp(runtime(), crossScenePopUpPrefab, std::move(title), std::move(message));
}

void NetworkChat::onStartServer() {
    shared<HostFarewell>().connect(*this, [this](const std::string& words) { RpcShowPopUpMessage(words); });
}

void NetworkChat::showDisconnected(const std::string& message) {
    if (!isServer()) LocalShowPopUpMessage(Localize(runtime(), "Disconnected!"), message);
}

} // namespace game
