/*
 * Keeps a slot's icon in step with its item, and shows or hides that item on the peers. A change
 * of visibility is applied here at once and then relayed by the host.
 */
#include "game/items/slot.h"

#include "game/items/hands.h"
#include "game/items/inventory.h"

namespace game {

void InventorySlot::SetItem(InventoryItem& item) {
    ContainedItem = item;
    SlotIcon->object().setActive(true);
    SlotIcon->texture = item.ItemIcon;
    SetIconOpacity(1);
}

void InventorySlot::DropItem() {
    ContainedItem = nullptr;
    SlotIcon->texture = nullptr;
    SetIconOpacity(0);
    SlotIcon->object().setActive(false);
}

void InventorySlot::SlotActivity(bool state) {
    if (IsEmpty()) return;
    InventoryItem& item = *ContainedItem;
    // HideItem takes true for hidden, hence the negation. An item that is on and may be used
    // beside another is not hidden when its slot is left, but moved to its other place on the
    // body.
    if (state || !item.useWhenHoldingAnotherItem || !item.LocalIsActive) return HideItem(item, !state);
    ParentActiveItemMesh(item);
    inventory().ElecticItemOnBackground = item;
}

void InventorySlot::HideItem(InventoryItem& item, bool state) {
    item.mesh->setActive(!state);
    CmdHideItem(item.object(), state, netId());
}

void InventorySlot::ParentActiveItemMesh(InventoryItem& item) {
    inventory().IKManager->SetUpMeshInHands(item, identity().object(), item.parentIndex, false);
}

Inventory& InventorySlot::inventory() const {
    return identity().object().require<Inventory>();
}

void InventorySlot::relayHiding(Ref<Object> item, bool state, NetId player) {
    InventoryItem* found = itemHeldBy(*this, item);
    // The request is passed on only if this player holds the item and the id sent is this player's
    // own.
    if (found && player == netId()) found->RpcHideItem(state, player);
}

} // namespace game
