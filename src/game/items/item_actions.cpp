#include "game/items/item_actions.h"

#include "game/items/battery.h"
#include "game/items/inventory.h"
#include "game/sync/local_player.h"

namespace game {

void ActionPickUpItem::StartAction() {
    if (auto* inventory = ofLocalPlayer<Inventory>(runtime()))
        inventory->PickUpItem(object().require<InventoryItem>());
}

void ActionDropAllItems::StartAction() {
    if (auto* inventory = ofLocalPlayer<Inventory>(runtime())) inventory->giveUpEverything(onlyDestroyItems);
}

void ActionFreezeItems::StartAction() {
    for (InventoryItem* item : findAll<InventoryItem>()) item->removeBody();
}

void ActionRechargeBattery::StartAction() {
    if (auto* battery = ofLocalPlayer<BatterySlider>(runtime())) battery->Recharge();
}

} // namespace game
