#pragma once

#include "engine/net/discovery.h"
#include "game/session/managers.h"

namespace game {

/// The local-network menu. It sits beside a `NetworkManagerLan`, and so stays with the game it starts.
class NetworkDiscoveryHUD : public Component {
public:
    Ref<Discovery> networkDiscovery;
    Template crossScenePopUpPrefab;

    void Host();
    /// Joins the first host that answers.
    void Join() { networkDiscovery->search(); }

private:
    void onCreate() override { networkDiscovery->answered.connect(*this, &NetworkDiscoveryHUD::Connect); }
    void Connect(const Discovery::Answer& answer);
};

} // namespace game
