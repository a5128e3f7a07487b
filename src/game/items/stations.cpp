/*
 * Lets the local player put the held item on a shelf or use a charger. For the shelf, the player's
 * phone works out the spot and drops the item, the host slides it there, and each client removes
 * its physics body once it is no longer carried.
 */
#include "game/items/stations.h"

#include "engine/physics/physics.h"
#include "game/items/inventory.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {

void ActionPlaceItemInLocker::StartAction() {
    auto* inventory = ofLocalPlayer<Inventory>(runtime());
    InventoryItem* item = inventory ? inventory->heldItem() : nullptr;
    if (!item) return callIfSet(failEvent);
    callIfSet(successEvent);
    const Vec3 target = placeFacedBy(inventory->playerMovement->object());
    // The drop must come before the command, because place refuses an item that still has a
    // holder.
    inventory->DropItemFromSlot();
    CmdPlaceItem(item->object(), target);
}

Vec3 ActionPlaceItemInLocker::placeFacedBy(const Object& player) const {
    const auto hit = shared<Physics>().raycast({player.position(), player.forward()}, INFINITY);
    // The hit is measured along the shelf and kept within its ends. With a shelfLength of 1, a hit
    // at 1.4 gives 1; with no hit the middle is used.
    const float along = hit ? clamp(shelf->toLocal(hit->point).x, -shelfLength, shelfLength) : 0;
    return shelf->toWorld(kRight * along);
}

void ActionPlaceItemInLocker::place(Ref<Object> item, Vec3 target) {
    InventoryItem* placed = itemOn(item);
    if (!placed || placed->holder()) return;
    ClientRpcItemToActiveWait(item);
    run(slide(placed, target + placed->restingOffset()));
}

Routine ActionPlaceItemInLocker::slide(Ref<InventoryItem> item, Vec3 end) {
    constexpr Vec3 kLift{0, 0.1f, 0};
    const Pose start = item->object().pose();
    for (const float began = now(); item && !item->holder(); co_await nextFrame()) {
        const float t = (now() - began) / secondsToLerp;
        // The slide heads for a point 0.1 above the end, and this last step sets the item down.
        // Picking it up on the way ends the loop and leaves it where it is.
        if (t >= 1) co_return item->object().setPose({end, {}});
        item->object().setPose({blend(start.position, end + kLift, t), blend(start.rotation, Quat{}, t)});
    }
}

Routine ActionPlaceItemInLocker::freezeOnceDropped(Ref<InventoryItem> item) {
    while (item && item->carrying && !item->holder()) co_await nextStep();
    // The wait can also end because the item was destroyed or picked up, and then its body must
    // stay.
    if (!item || item->holder()) co_return;
    item->removeBody();
    // Collision sounds are added after the time the slide takes.
    co_await seconds(secondsToLerp);
    if (item) PlaySoundOnCollision::playOn(item->object());
}

void ActionUseCharger::StartAction() {
    const auto* inventory = ofLocalPlayer<Inventory>(runtime());
    const InventoryItem* item = inventory ? inventory->heldItem() : nullptr;
    // After a use at 10 s with the default offset, it refuses up to and including 13 s.
    if (!item || !item->isElectric || lastTimeUsed >= now()) return callIfSet(Denied);
    callIfSet(Charge);
    lastTimeUsed = now() + timeOffset;
}

} // namespace game
