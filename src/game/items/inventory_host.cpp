#include "game/common/markers.h"
#include "game/items/inventory.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"

// Who holds what: the host's side of the inventory, and what the players make of its answers.
namespace game {

void Inventory::arbitrate(Connection& sender, Ref<Object> item, Ref<Object> newOwner, int pickUpNumber) {
    InventoryItem* wanted = itemOn(item);
    if (!wanted || newOwner != &object()) return;
    auto& parenting = item->require<NetworkParenting>();
    if (wanted->isHandedIn) {
        TargetRemoveItem(sender, nullptr, item, pickUpNumber, wanted->isActive);
    } else if (!parenting.isOwnedByPlayer) {
        parenting.SetPlayerOwner(*item, object());
        wanted->CmdChangeCarringStatus(true);
    } else if (Object* realOwner = wanted->holder(); realOwner && realOwner != &object()) {
        TargetRemoveItem(sender, realOwner, item, pickUpNumber, wanted->isActive);
    }
}

void Inventory::release(Ref<Object> item, Ref<Object>, bool setAutorityToMap) {
    InventoryItem* released = itemOn(item);
    if (!released || !released->mesh) return;
    // The sender lost it and dropped it before they knew; on their phone the mesh has left the winner's hand.
    if (!itemAtDisposalOf(*this, item)) return remindOwner(released->holder(), item);
    item->setPose(released->mesh->pose());
    released->CmdChangeCarringStatus(false);
    auto& parenting = item->require<NetworkParenting>();
    parenting.UnSetParent();
    if (const auto* map = setAutorityToMap ? find<mapTag>() : nullptr)
        parenting.SetParent(map->object(), false);
}

void Inventory::relayDrop(Ref<Object> item, Ref<Object> dropper) {
    InventoryItem* dropped = itemAtDisposalOf(*this, item);
    if (!dropped || dropper != &object()) return;
    dropped->isActive = false;
    dropped->OnDropEvent(netId());
}

void Inventory::relayUse(Ref<Object> item, NetId user, bool active) {
    InventoryItem* used = itemHeldBy(*this, item);
    if (!used || user != netId()) return;
    used->isActive = active;
    used->ClientRpcMakeAction(user, active);
}

void Inventory::teleportItem(Ref<Object> item, Vec3 position) {
    if (const InventoryItem* moved = itemAtDisposalOf(*this, item); moved && moved->mesh)
        item->setPose({position, moved->mesh->rotation()});
}

void Inventory::remindOwner(Ref<Object> realOwner, Ref<Object> item) {
    Connection* connection = realOwner ? realOwner->require<Identity>().owner() : nullptr;
    if (connection && itemOn(item)) TargetResetItemInHands(*connection, item);
}

void Inventory::giveBack(Ref<Object> realOwner, Ref<Object> item, int pickUpNumber, bool isOn) {
    InventoryItem* lost = itemOn(item);
    InventorySlot* slot = lost ? slotOf(lost) : nullptr;
    // If it was dropped and taken again meanwhile, the host may well have granted that second request.
    if (!lost || (slot && slot->pickUpNumber != pickUpNumber)) return;
    if (lost->LocalIsActive != isOn) lost->LocalMakeAction(lost->LocalIsActive);
    lost->isActive = isOn;
    if (!slot) return;
    lost->takeMeshBack();
    emptySlot(*slot);
    CmdResetItem(realOwner, item);
}

/// This arrives at the loser's copy, on the winner's phone.
void Inventory::takeAgain(Ref<Object> item) {
    auto* own = ofLocalPlayer<Inventory>(runtime());
    const InventoryItem* won = itemOn(item);
    InventorySlot* slot = own && won ? own->slotOf(won) : nullptr;
    if (!slot) return;
    own->CarryHeavyItem ? own->announceItems() : own->reselect(slot);
    if (const auto* marker = item->getInChildren<OnPickUpEventTag>()) callIfSet(marker->Event);
}

} // namespace game
