#pragma once

#include "engine/net/networked.h"
#include "game/world/grid.h"

namespace game {

enum class SpawnPermission { traps, loot };

/// On the root of every room of the facility. It gives the other phones its light and its open walls.
class Room : public Networked {
public:
    /// One for each of its cells.
    std::vector<Ref<GridPoint>> gridPoints;
    /// It reaches down through every level below its own.
    bool IsBotomless = false;
    std::vector<SpawnPermission> SpawnPermissions;
    /// Everything that shines while the room is lit.
    Ref<Object> LightCones;
    /// In per cent.
    int chanceToNotHaveLight = 25;

    /// Once, on every peer.
    Signal<> wentDark;

    /// The cells that have an opening.
    std::vector<GridPoint*> doorCells() const;
    bool permits(SpawnPermission permission) const;
    bool isLit() const { return hasLight; }
    /// On this phone, its openings are as they will stay.
    bool hasFinalWalls() const { return doorBlockersSynced; }

    // These two are for the host. A dark room never becomes lit again.
    void TurnOffLight() { hasLight = false; }
    void OnRoomGenerationDone();

private:
    void onStartServer() override { hasLight = random().integer(0, 101) > chanceToNotHaveLight; }
    void onStartClient() override;
    void OnLightStateChanged(bool before, bool isOn);
    std::vector<Object*> doorBlocks() const;
    void sendDoorBlocks();
    void applyDoorBlocks(const std::vector<bool>& states);

    bool lightStateSeted = false;
    bool doorBlockersSynced = false;
    bool generationDone = false;
    Synced<bool> hasLight{this, true, &Room::OnLightStateChanged};
    Command<> CmdSyncDoorBlockers{this, Sender::AnyClient, &Room::sendDoorBlocks};
    ClientCall<std::vector<bool>> ClientRpcSyncDoorBlockers{this, &Room::applyDoorBlocks};
};

} // namespace game
