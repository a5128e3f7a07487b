#pragma once

#include "engine/ui/image.h"
#include "game/items/item.h"

namespace game {

class Inventory;

/// One of the local player's slots. Every copy of a player keeps this component; the images are on the HUD.
class InventorySlot : public Networked {
public:
    Ref<InventoryItem> ContainedItem;
    Ref<Image> BackGroundImage;
    Ref<Image> SlotIcon;
    /// Which of this player's pick-ups filled it.
    int pickUpNumber = 0;

    bool IsEmpty() const { return !ContainedItem; }
    void SetItem(InventoryItem& item);
    /// Empties the slot, and leaves the item alone.
    void DropItem();
    void SetIconOpacity(float value) { SlotIcon->color.a = value; }

    /// Shows or hides its item on every peer, as the slot is selected or left; a lit lamp is worn instead.
    void SlotActivity(bool state);
    void HideItem(InventoryItem& item, bool state);
    void ParentActiveItemMesh(InventoryItem& item);

private:
    Inventory& inventory() const;
    void relayHiding(Ref<Object> item, bool state, NetId player);

    Command<Ref<Object>, bool, NetId> CmdHideItem{this, Sender::Owner, &InventorySlot::relayHiding};
};

} // namespace game
