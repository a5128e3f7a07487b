/*
 * Handles pulling the apparatus: the host spawns the item and gives it to the taker, whose phone
 * later asks for the lights to go out. The host then darkens the rooms and has every client
 * refresh its light probes.
 */
#include "game/lighting/apparatus.h"

#include "game/items/registry.h"
#include "game/lighting/fixed_appliers.h"
#include "game/world/room.h"

namespace game {

void ApparatusPickUp::PickUp() {
    if (isPickedUp) return;
    CmdPickUp();
    after(lightOffDelay, [this] { turnOffLight(); });
}

void ApparatusPickUp::handOver(Connection& taker) {
    constexpr float kOutOfSight = 100;
    if (isPickedUp) return;
    // Set before the item is made, so that a second request finds it taken and no second item
    // appears.
    isPickedUp = true;
    // The item waits high above the socket until the taker's phone has received it.
    Object& item = instantiate(apparatusPrefab, {position() + kUp * kOutOfSight, {}});
    network().spawn(item);
    TargetRpcPickUpItem(taker, item);
}

void ApparatusPickUp::take(Ref<Object> item) {
    const InventoryItem* taken = itemOn(item);
    if (!taken) return;
    item->require<Event>().CallActions();
    // With no slot free it falls out of the socket, and not onto the facility's roof.
    if (auto* registry = AllSpawnableItems::instance(runtime()); registry && !taken->isInLocalSlot())
        registry->CmdDropItem(item, object().toWorld(-kForward * 0.9f));
}

void ApparatusPickUp::turnOffLight() {
    callIfSet(turnOffLightEvent);
    CmdTrunOffTheLights();
}

void ApparatusPickUp::darkenRooms() {
    if (!isPickedUp) return;
    for (Room* room : findAll<Room>()) room->TurnOffLight();
    ClientRpcUpdateAplyers();
}

void ApparatusPickUp::relight() {
    constexpr float kRoomsSettle = 0.21f;
    // The appliers read the light of the rooms, so they are refreshed after the rooms have
    // changed.
    after(kRoomsSettle, [this] { runDetached(refreshAppliers(runtime())); });
}

} // namespace game
