/*
 * Brings the clients to the same dark rooms and open walls as the host. Door blocks travel as a
 * bare list of flags, so gridPoints and their RoomPlacements must have the same order on every
 * peer. The host sends that list when generation is done, and again when a client asks.
 */
#include "game/world/room.h"

#include <algorithm>

namespace game {

std::vector<GridPoint*> Room::doorCells() const {
    std::vector<GridPoint*> cells;
    for (const Ref<GridPoint>& point : gridPoints)
        if (!point->RoomPlacements.empty()) cells.push_back(point.get());
    return cells;
}

bool Room::permits(SpawnPermission permission) const {
    return std::ranges::count(SpawnPermissions, permission) > 0;
}

void Room::OnRoomGenerationDone() {
    if (!isServer()) return;
    // Set before the send: sendDoorBlocks refuses until generationDone, and applyDoorBlocks must
    // leave the host's own walls alone.
    doorBlockersSynced = generationDone = true;
    CmdSyncDoorBlockers();
}

void Room::onStartClient() {
    // Runs the hook by hand for a room that is already dark; lightStateSeted keeps wentDark from
    // firing twice.
    OnLightStateChanged(hasLight, hasLight);
    if (!isServer()) CmdSyncDoorBlockers();
}

void Room::OnLightStateChanged(bool, bool isOn) {
    if (isOn || std::exchange(lightStateSeted, true)) return;
    if (LightCones) LightCones->setActive(false);
    wentDark();
}

std::vector<Object*> Room::doorBlocks() const {
    std::vector<Object*> blocks;
    for (const Ref<GridPoint>& point : gridPoints)
        for (const RoomPlacementData& opening : point->RoomPlacements) blocks.push_back(&*opening.DoorBlock);
    return blocks;
}

void Room::sendDoorBlocks() {
    if (!generationDone) return;
    std::vector<bool> states;
    for (const Object* block : doorBlocks()) states.push_back(block->isActiveSelf());
    if (!states.empty()) ClientRpcSyncDoorBlockers(states);
}

void Room::applyDoorBlocks(const std::vector<bool>& states) {
    if (std::exchange(doorBlockersSynced, true)) return;
    const std::vector<Object*> blocks = doorBlocks();
    for (std::size_t i = 0; i < std::min(blocks.size(), states.size()); ++i) blocks[i]->setActive(states[i]);
}

} // namespace game
