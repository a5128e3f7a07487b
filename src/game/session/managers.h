#pragma once

#include "engine/net/connection_manager.h"

namespace game {
using namespace engine;

/// What a local and an internet game have in common: who is let in, and where they appear.
class CrewManager : public ConnectionManager {
public:
    Ref<Object> spawnPoint;
    int maxPlayersAmount = 6;
    /// Carries a `DisconnectPopUpTag`: for a guest whose link ended with no word from the host.
    Template popUpPrefab;

private:
    void onPlayerRequested(Connection& connection) override;
    void onConnectionEnded() override;
    void onLinkEnded() override;
    Vec3 GetRandomeSpawnPoint();

    Vec3 lastSpawnedPosition;
};

class NetworkManagerLan : public CrewManager {
public:
    /// The connection menu, which goes away when hosting or joining begins.
    Ref<Object> connectUI;

private:
    void onClientStarted() override;
};

} // namespace game
