/*
 * Runs the local player's slots: picking up, selecting, using and dropping change this phone at
 * once, while commands tell the host and IKManager shows the result in the hands. Selection goes
 * through SelectSlot, with reselect as the way round its debounce. Drops, refused pick-ups and
 * destroyed items meet in emptySlot, which brings the battery bar, buttons, pick-up limit and
 * weight back in line with the slots. ActiveSlot, CarryHeavyItem and ElecticItemOnBackground are
 * shared by nearly all of this, so the order in which they change matters.
 */
#include "game/items/inventory.h"

#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/items/battery.h"
#include "game/items/hands.h"
#include "game/items/registry.h"
#include "game/player/controller.h"
#include "game/player/ladder.h"
#include "game/player/player_health.h"
#include "game/player/touch_controls.h"
#include "game/sync/network_parenting.h"
#include "game/sync/player_anchors.h"

namespace game {

// Empty hands can climb. A heavy item prevents it, and so does a hold-to-use item while it is in
// use; UseActiveItemOnHold keeps the other side of that rule by not starting one on a ladder.
bool Inventory::canClimb() const {
    const InventoryItem* item = heldItem();
    return !item || !(item->isHeavy || (item->LocalIsActive && item->useUIOnHoldEvent));
}

void Inventory::PickUpItem(InventoryItem& item) {
    if (!canAct() || CarryHeavyItem || slotOf(&item) || !item.mesh) return;
    // The selected slot is preferred, so an item goes straight into empty hands; otherwise the
    // first empty slot takes it and becomes the selected one.
    InventorySlot* target = ActiveSlot->IsEmpty() ? ActiveSlot.get() : FindFirstEmptySlot();
    if (!target) return;
    target->SetItem(item);
    item.OnDestroyed.connect(*this, [this, &item] { forget(item); });
    changeLayerRecursively(item.object(), layers::kItems);
    // Marks this particular pick-up, so that a late refusal can be told from a current one. If the
    // item was taken as number 3, dropped and taken again as 4, giveBack ignores an answer for 3.
    target->pickUpNumber = ++pickUps;
    // Sent ahead of the hand commands below, which the host relays for an item that it already
    // counts as this player's.
    CmdRequestAuthority(item.object(), object(), pickUps);
    if (ActiveSlot != target) IKManager->SetUpMeshParent(item);
    // Has to come before CarryHeavyItem is set, because SelectSlot refuses to run while a heavy
    // item is carried.
    reselect(target);
    CarryHeavyItem = item.isHeavy;
    if (CarryHeavyItem || !FindFirstEmptySlot()) limitPickUp(true);
}

void Inventory::SelectSlot(Ref<InventorySlot> select) {
    constexpr float kDebounce = 0.15f;
    // A press at 10.00 makes one at 10.10 go unheard, while one at 10.20 counts.
    if (!canAct() || CarryHeavyItem || now() - lastTimePresed < kDebounce) return;
    // False for the first selection and when the same slot is chosen again, so neither switches
    // the item off nor plays the drawing move.
    const bool isChange = ActiveSlot && select != ActiveSlot;
    if (isChange) leaveActiveSlot();
    ActiveSlot = select;
    select->BackGroundImage->color = selected;

    if (InventoryItem* item = heldItem()) {
        // In the hand it is no longer a background lamp. Left set, showBatteryOf could switch off
        // the very item being selected.
        if (ElecticItemOnBackground == item) ElecticItemOnBackground = nullptr;
        showButtonsFor(*item);
        if (item->isElectric) showBatteryOf(item);
        takeInHands(*item);
        if (isChange) IKManager->OnChangeItem(*item);
        callIfSet(item->OnSelectEvent);
        select->SlotActivity(true);
    } else {
        HandsToAnimation();
    }
    SetTotalWeight();
    lastTimePresed = now();
}

void Inventory::DropItemFromSlot() {
    InventoryItem* item = heldItem();
    if (!canAct() || !item) return;
    // Measured while the mesh is still in the hand; the steps below move it away.
    const bool isBlocked = isBeyondWall(*item);
    // First, so that the host takes the battery's charge while the item is still ours.
    emptySlot(*ActiveSlot);
    const auto* riding = object().getInChildren<NetworkParenting>();
    // The host's release copies the mesh's pose onto the item, so this goes out before the mesh is
    // put back on the item and its place in the hand is lost. The last argument asks for the map
    // as the item's new parent if the player is riding on something.
    CmdRequestAuthorityRemove(item->object(), object(), riding && riding->parent);
    IKManager->SetUpMeshInHands(*item, item->object(), -1, false);
    item->LocalDrop();
    CmditemOnDropAction(item->object(), object());
    // Sent after the release, which would otherwise overwrite this position with that of the mesh.
    if (isBlocked) CmdTpItem(item->object(), playerMovement->position());
}

void Inventory::giveUpEverything(bool destroyItems) {
    AllSpawnableItems* registry = AllSpawnableItems::instance(runtime());
    if (!canAct() || !registry) return;
    for (const Ref<InventorySlot>& slot : Slots) {
        InventoryItem* item = slot->ContainedItem.get();
        if (!item) continue;
        // Worked out before emptySlot, while the item is still in its slot.
        const Vec3 dropPosition = isBeyondWall(*item) ? playerMovement->position() : item->position();
        emptySlot(*slot);
        destroyItems ? registry->CmdDestroyItem(item->object())
                     : registry->CmdDropItem(item->object(), dropPosition);
    }
    ClearUI();
    reselect(ActiveSlot);
}

void Inventory::UseActiveItem() {
    if (InventoryItem* item = heldItem(); item && !item->useUIOnHoldEvent) useItem(*item);
}

void Inventory::UseActiveItemOnHold(bool isHeld) {
    InventoryItem* item = heldItem();
    // Skips a repeated signal, such as a press while the item is already on or a release while it
    // is off.
    if (!item || !item->useUIOnHoldEvent || item->LocalIsActive == isHeld) return;
    // A ladder blocks the press but not the release, so an item in use can still be switched off
    // there.
    if (!isHeld || !Ladder::isUsing(runtime())) useItem(*item);
}

void Inventory::MakeItemAction(InventoryItem& item) {
    item.LocalMakeAction(item.LocalIsActive);
    // LocalIsActive is read again after the action, so that the battery and the host get the new
    // state, not the one passed in above.
    item.isActive = item.LocalIsActive;
    // The null check matters: an item without a battery would otherwise match an empty bar, where
    // both sides are null.
    if (item.electricItem && item.electricItem == battery->electricItem)
        battery->UseBattery(item.LocalIsActive);
    CmdItemMakeAction(item.object(), netId(), item.LocalIsActive);
}

void Inventory::TurnOffElectricItemOnBackGround() {
    if (!canAct() || !ElecticItemOnBackground) return;
    // The field is cleared before the item is acted on, so a second call finds nothing left to
    // switch off.
    InventoryItem& item = *std::exchange(ElecticItemOnBackground, nullptr);
    battery->UpdateItemStatus();
    if (item.LocalIsActive) MakeItemAction(item);
    ActiveSlot->HideItem(item, true);
}

void Inventory::limitPickUp(bool state) {
    // CarryHeavyItem must be up to date before the call. When the slots are merely full, no notice
    // is raised here.
    if (CarryHeavyItem) handsFullUI->setActive(true);
    LimitedPickUp = state;
    const Layer loose = state ? layers::kNotActiveItems : layers::kEvent;
    // Goes through the items in the scene, not just the slots: this player's own stay on the items
    // layer, and the rest change to the layer chosen above.
    for (InventoryItem* item : findAll<InventoryItem>())
        changeLayerRecursively(item->object(), slotOf(item) ? layers::kItems : loose);
}

void Inventory::ClearUI() {
    dropUI->setActive(false);
    useItemUI->setActive(false);
    if (!LimitedPickUp) return;
    // Reset before limitPickUp, which would show the notice again.
    CarryHeavyItem = false;
    limitPickUp(false);
    handsFullUI->setActive(false);
}

void Inventory::SetTotalWeight() {
    float sum = 0;
    for (const Ref<InventorySlot>& slot : Slots)
        if (!slot->IsEmpty()) sum += slot->ContainedItem->Weight;
    // 20 kg out of 80 gives a coefficient of 0.75, and a full 80 gives 0. The label is rounded to
    // two decimals, so 12.346 reads 12.35.
    playerMovement->SetWeightCoef(1 - sum / maxWeightToCarry);
    carryWeighText->text = fmt::format("{} kg", std::nearbyint(double(sum) * 100) / 100);
}

void Inventory::HandsToAnimation() {
    IKManager->LerpToAnimation();
    IKManager->animator->SetTrigger(IKManager->DefaultAnim, true);
}

void Inventory::announceItems() {
    if (!ActiveSlot) return;
    if (ElecticItemOnBackground) ActiveSlot->ParentActiveItemMesh(*ElecticItemOnBackground);
    for (const Ref<InventorySlot>& slot : Slots) {
        const Ref<InventoryItem> item = slot->ContainedItem;
        // An item whose mesh is switched off is a hidden one. It is put into the hand and hidden
        // again on the other copies, while visible ones are left to the lines before and after
        // this loop.
        if (!item || item->mesh->isActiveSelf()) continue;
        IKManager->SetUpMeshParent(*item);
        IKManager->CmdChangeHideStatus(item->object(), true, netId());
    }
    if (InventoryItem* item = heldItem()) takeInHands(*item);
}

void Inventory::onEnable() {
    if (ActiveSlot) reselect(ActiveSlot);
}

void Inventory::onDisable() {
    if (!canAct() || object().isDoomed()) return;
    ClearUI();
    // The dead drop their items themselves.
    const auto* health = find<PlayerHealth>(Inactive::Include);
    if (health && !health->IsAlive()) return;
    for (const Ref<InventorySlot>& slot : Slots) slot->DropItem();
}

// Null is a valid argument: it matches the first slot that contains nothing, which is how
// FindFirstEmptySlot works.
InventorySlot* Inventory::slotOf(const InventoryItem* item) const {
    for (const Ref<InventorySlot>& slot : Slots)
        if (slot->ContainedItem.get() == item) return slot.get();
    return nullptr;
}

void Inventory::reselect(Ref<InventorySlot> slot) {
    // Puts the last press before time zero, so the debounce passes: at time 12 the gap is 13. The
    // check for a heavy item still applies.
    lastTimePresed = kLongAgo;
    SelectSlot(slot);
}

// Must run while ActiveSlot is still the old slot. An active item is switched off here unless it
// may go on working while another is held.
void Inventory::leaveActiveSlot() {
    if (InventoryItem* item = heldItem(); item && item->LocalIsActive && !item->useWhenHoldingAnotherItem)
        MakeItemAction(*item);
    ActiveSlot->BackGroundImage->color = deselected;
    dropUI->setActive(false);
    useItemUI->setActive(false);
    ActiveSlot->SlotActivity(false);
}

void Inventory::showButtonsFor(const InventoryItem& item) {
    dropUI->setActive(true);
    if (!item.isUsable()) return;
    useItemUI->setActive(true);
    useItemImage->texture = item.ItemIcon;
    useItemUI->require<FP_Button>().Dynamic = item.useUIOnHoldEvent;
}

void Inventory::takeInHands(InventoryItem& item) {
    // A heavy item takes the hold rotation at once instead of turning into it.
    IKManager->RightHandStartHoldItem(!item.isHeavy);
    IKManager->SetUpMeshInHands(item, object(), -1, true);
    item.leftHandTarget ? IKManager->LeftHandSetItemTarget(item) : IKManager->LeftHandToAnim();
}

void Inventory::useItem(InventoryItem& item) {
    MakeItemAction(item);
    if (!item.commonAnimation.empty()) IKManager->animator->SetTrigger(item.commonAnimation, true);
}

/// There is one bar, so only the item on it can be switched on. With null the bar is hidden.
void Inventory::showBatteryOf(const InventoryItem* item) {
    const Ref<ElectricItem> next = item ? item->electricItem : nullptr;
    batterySlider->setActive(bool(next));
    if (next == battery->electricItem) return;
    battery->UpdateItemStatus();
    // Done while the bar still has its old electricItem, because MakeItemAction compares against
    // it to decide whether the battery must stop too.
    TurnOffElectricItemOnBackGround();
    battery->UseBattery(false);
    if (next)
        battery->SetUpBattery(next->capacity, next->dischargeSpeed, next, next->isDiscarged);
    else
        battery->electricItem = nullptr;
}

/// Everything that this phone must undo when an item leaves a slot, for whatever reason.
void Inventory::emptySlot(InventorySlot& slot) {
    InventoryItem& item = *slot.ContainedItem;
    // Once out of the slot, the item may be destroyed later without calling forget.
    item.OnDestroyed.disconnect(*this);
    slot.DropItem();
    if (ElecticItemOnBackground == &item) ElecticItemOnBackground = nullptr;
    if (item.isElectric && item.electricItem == battery->electricItem) {
        // The slot is empty by now, so the item can't find itself. Of several electric items left,
        // the one in the last slot gets the bar; with none, the null hides it.
        const InventoryItem* other = nullptr;
        for (const Ref<InventorySlot>& each : Slots)
            if (!each->IsEmpty() && each->ContainedItem->isElectric) other = each->ContainedItem.get();
        showBatteryOf(other);
    }
    if (ActiveSlot == &slot) {
        CarryHeavyItem = false;
        handsFullUI->setActive(false);
        ClearUI();
        HandsToAnimation();
    }
    // A slot has just come free, so the limit stays on just for a heavy item still in hand. The
    // sweep also moves the item that left the slot to the layer for loose ones.
    limitPickUp(CarryHeavyItem);
    SetTotalWeight();
}

/// The host has destroyed an item that is in a slot.
void Inventory::forget(InventoryItem& item) {
    // Skipped if the player's own object is going away too, as there is no point in restoring its
    // hands and buttons.
    if (InventorySlot* slot = slotOf(&item); slot && canAct() && !object().isDoomed()) emptySlot(*slot);
}

// Either test is enough. A wall 1 unit straight ahead of the head counts even if the mesh is on
// the near side of it.
bool Inventory::isBeyondWall(const InventoryItem& item) const {
    constexpr float kReach = 1.2f;
    const Object& head = *object().require<InfoItemHolder>().Head;
    const auto& physics = shared<Physics>();
    const CastFilter walls{rayCastWallLayer, Triggers::Ignore};
    // The hand is off to the side, so it can be through a wall that the eyes look along.
    return physics.raycast({head.position(), head.forward()}, kReach, walls) ||
           physics.linecast(head.position(), item.mesh->position(), walls);
}

} // namespace game
