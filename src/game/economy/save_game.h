#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

class AllSpawnableItems;
class DisplayLocationDestination;
class quota;
class RagdollPriceLimiter;
class SyncEventStateOnConnection;
class TerminalShop;
struct GameData;

/// On the ship: loads the chosen slot when hosting starts, and saves to it. It acts on the host.
class SaveLoadGameFile : public Networked {
public:
    Ref<game::quota> quota;
    Ref<TerminalShop> terminalShop;
    Ref<DisplayLocationDestination> displayDestination;
    Ref<RagdollPriceLimiter> ragdollPriceLimiter;
    Ref<AllSpawnableItems> allSpawnableItems;
    /// Saved by their place in this list, so new ones go at its end.
    std::vector<Ref<SyncEventStateOnConnection>> syncEvents;

    /// Null on a client, and until the slot is loaded.
    static SaveLoadGameFile* instance(Runtime& runtime) { return runtime.shared<Registered>().one.get(); }

    void SaveGame();

private:
    struct Registered {
        Ref<SaveLoadGameFile> one;
    };

    // Not sooner: what the load sets off must reach the host's own client.
    void onStartClient() override;
    void loadGame(const GameData& gameData);
    void restoreItems(const GameData& gameData);

    std::string fileName;
};

} // namespace game
