#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// The crew's message channel. It is on the ship, so it lasts as long as the game does.
class NetworkChat : public Networked {
public:
    /// The crew is on a moon.
    Synced<bool> GameIsInProgress{this};
    Template crossScenePopUpPrefab;

    void LocalShowPopUpMessage(std::string title, std::string message);

private:
    void onStartServer() override;
    void showDisconnected(const std::string& message);

    ClientCall<std::string> RpcShowPopUpMessage{this, &NetworkChat::showDisconnected};
};

} // namespace game
