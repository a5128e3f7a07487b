#pragma once

#include "engine/ui/text.h"
#include "game/items/slot.h"

namespace game {

class BatterySlider;
class FP_Controller;
class IKHandsTargetsManager;

/// On a player's root. The local player's copy picks up, selects, uses and drops without waiting for the
/// host; the host's copy decides who gets an item that two players reach for. Find it with `ofLocalPlayer`.
class Inventory : public Networked, public Carrier {
public:
    Ref<IKHandsTargetsManager> IKManager;
    std::vector<Ref<InventorySlot>> Slots;
    /// A lamp that shines on while another slot is selected.
    Ref<InventoryItem> ElecticItemOnBackground;
    /// The look ray passes through loose items.
    bool LimitedPickUp = false;
    bool CarryHeavyItem = false;
    Ref<InventorySlot> ActiveSlot;
    Ref<BatterySlider> battery;

    Color selected;
    Color deselected;
    Ref<Object> dropUI;
    Ref<Object> useItemUI;
    Ref<Object> handsFullUI;
    Ref<Object> batterySlider;
    /// The load at which the player can no longer walk.
    float maxWeightToCarry = 80;
    Ref<Text> carryWeighText;
    Ref<Image> useItemImage;
    Ref<FP_Controller> playerMovement;
    LayerMask rayCastWallLayer{Layer::Default};

    /// What the selected slot holds, or null.
    InventoryItem* heldItem() const { return ActiveSlot ? ActiveSlot->ContainedItem.get() : nullptr; }
    InventorySlot* slotOf(const InventoryItem* item) const;
    InventorySlot* FindFirstEmptySlot() const { return slotOf(nullptr); }
    bool carriesHeavyItem() const override { return CarryHeavyItem; }
    bool canClimb() const override;

    void PickUpItem(InventoryItem& item);
    void SelectSlot(Ref<InventorySlot> select);
    void DropItemFromSlot();
    /// Empties every slot, and has the host drop or destroy what was in them.
    void giveUpEverything(bool destroyItems);

    /// A tap on the use button.
    void UseActiveItem();
    /// The use button goes down or comes up.
    void UseActiveItemOnHold(bool isHeld);
    /// One use, on every peer.
    void MakeItemAction(InventoryItem& item);
    void TurnOffElectricItemOnBackGround();

    void limitPickUp(bool state) override;
    void ClearUI();
    void SetTotalWeight();
    void HandsToAnimation();
    /// Tells every peer again what this player holds, wears and hides.
    void announceItems();

private:
    using Self = Inventory;
    static constexpr float kLongAgo = -1;

    void onStartLocalPlayer() override { reselect(Slots.front()); }
    void onEnable() override;
    void onDisable() override;

    bool canAct() const { return isLocalPlayer() && network().isClient(); }
    void reselect(Ref<InventorySlot> slot);
    void leaveActiveSlot();
    void showButtonsFor(const InventoryItem& item);
    void takeInHands(InventoryItem& item);
    void useItem(InventoryItem& item);
    void showBatteryOf(const InventoryItem* item);
    void emptySlot(InventorySlot& slot);
    void forget(InventoryItem& item);
    bool isBeyondWall(const InventoryItem& item) const;

    // On the host.
    void arbitrate(Connection& sender, Ref<Object> item, Ref<Object> newOwner, int pickUpNumber);
    void release(Ref<Object> item, Ref<Object> player, bool setAutorityToMap);
    void relayDrop(Ref<Object> item, Ref<Object> dropper);
    void relayUse(Ref<Object> item, NetId user, bool active);
    void teleportItem(Ref<Object> item, Vec3 position);
    void remindOwner(Ref<Object> realOwner, Ref<Object> item);

    // The host's answers to a contested pick-up.
    void giveBack(Ref<Object> realOwner, Ref<Object> item, int pickUpNumber, bool isOn);
    void takeAgain(Ref<Object> item);

    float lastTimePresed = kLongAgo;
    int pickUps = 0;

    Command<Ref<Object>, Ref<Object>, int> CmdRequestAuthority{this, Sender::Owner, &Self::arbitrate};
    Command<Ref<Object>, Ref<Object>, bool> CmdRequestAuthorityRemove{this, Sender::Owner, &Self::release};
    Command<Ref<Object>, Ref<Object>> CmditemOnDropAction{this, Sender::Owner, &Self::relayDrop};
    Command<Ref<Object>, NetId, bool> CmdItemMakeAction{this, Sender::Owner, &Self::relayUse};
    Command<Ref<Object>, Vec3> CmdTpItem{this, Sender::Owner, &Self::teleportItem};
    Command<Ref<Object>, Ref<Object>> CmdResetItem{this, Sender::Owner, &Self::remindOwner};
    TargetCall<Ref<Object>, Ref<Object>, int, bool> TargetRemoveItem{this, &Self::giveBack};
    TargetCall<Ref<Object>> TargetResetItemInHands{this, &Self::takeAgain};
};

} // namespace game
