#include "game/session/local_play.h"

#include "game/common/interface_actions.h"

namespace game {

void NetworkDiscoveryHUD::Host() {
    // More links than players, so that somebody who comes to a full room can be told so.
    constexpr int kMostLinks = 16;
    std::unique_ptr<Transport> transport;
    try {
        transport =
            runtime().device<Sockets>()->listen({shared<DiscoverySettings>().localHost()}, kMostLinks);
        networkDiscovery->advertise(transport->port());
    } catch (const std::runtime_error& failure) {
        log().warn("cannot host: {}", failure.what());
        return showPopUp(runtime(), crossScenePopUpPrefab, "Attention!",
                         "there is already an active game on this local network");
    }
    object().require<NetworkManagerLan>().startHost(std::move(transport));
}

void NetworkDiscoveryHUD::Connect(const Discovery::Answer& answer) {
    networkDiscovery->stop();
    object().require<NetworkManagerLan>().startClient(runtime().device<Sockets>()->connect(answer.address));
}

} // namespace game
