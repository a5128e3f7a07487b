#pragma once

#include "engine/audio/sound_source.h"
#include "engine/core/bitmap.h"
#include "engine/net/networked.h"
#include "engine/physics/collider.h"
#include "game/common/carrying.h"
#include "game/common/event.h"

namespace game {

/// The battery of an item, on a direct child of it.
class ElectricItem : public Networked {
public:
    /// What it loses in each physics step while the item is on.
    float dischargeSpeed = 0;
    /// As the holder's battery bar last reported it.
    Synced<float> capacity{this, 1};
    Synced<bool> isDiscarged{this};
    Ref<Event> DischargeEvent;
    Ref<Event> RechargeEvent;

    void UpdateStatus(float newCapacity, bool discharge);

    ClientCall<> RpcDischargeEvent{this, &ElectricItem::showFlat};
    ClientCall<> RpcRechargeEvent{this, &ElectricItem::showCharged};

private:
    void onStartClient() override { isDiscarged ? showFlat() : showCharged(); }
    void showFlat() { callIfSet(DischargeEvent); }
    void showCharged() { callIfSet(RechargeEvent); }
};

/// Whatever a player can pick up. Its object never moves into a hand: its `mesh` does, and on the host the
/// object follows that. Only the host simulates it; the other peers keep its rigid body kinematic.
class InventoryItem : public Networked, public Carriable {
public:
    /// On every peer.
    Signal<> OnCarringStatusChanged;
    Signal<> OnDestroyed;
    /// On the host: the registry has put this fresh copy in its place.
    Signal<InventoryItem&> OnReplaced;

    /// The mesh's place in the hand.
    Vec3 HoldingOffset;
    Vec3 meshLocalRotation;
    /// The hand's place before the holder's eyes.
    Vec3 itemHolderOffset;
    Vec3 RotationOffset;
    /// Its local position is how far above a point of the ground the item rests.
    Ref<Object> spawnOffset;
    /// Unset for an item that is held in one hand.
    Ref<Object> leftHandTarget;
    /// Hand triggers: for taking it in the hand, and for each use. Either may be empty.
    std::string animationTrigger;
    std::string commonAnimation;

    /// The key in the registry and in saved games.
    std::string itemName;
    Ref<Object> mesh;
    /// A tool has none.
    int Value = 0;
    /// Which of the holder's `ActiveItemsPoints` wears it; -1 for none.
    int parentIndex = -1;
    /// In kilograms.
    float Weight = 0;
    float dropForceMagnitude = 1;
    Texture ItemIcon = nullptr;
    Ref<ElectricItem> electricItem;

    /// These four run on every peer. An item with `ItemOn` and `ItemOff` is a switch; a drop resets it
    /// without running `ItemOff`.
    Ref<Event> ItemEvent;
    Ref<Event> EventOnDrop;
    Ref<Event> ItemOn;
    Ref<Event> ItemOff;
    /// On the holder's phone.
    Ref<Event> OnSelectEvent;

    Ref<Collider> ItemColider;
    /// Left on, it is worn while another slot is selected.
    bool useWhenHoldingAnotherItem = false;
    bool isElectric = false;
    /// It takes both hands: nothing else can be picked up or selected.
    bool isHeavy = false;
    /// It is on for as long as the use button is held.
    bool useUIOnHoldEvent = false;

    /// Whether it is switched on: as the host knows it, and as this phone shows it.
    Synced<bool> isActive{this};
    bool LocalIsActive = false;
    Synced<bool> carrying{this};
    /// The company has accepted it: it no longer falls, and nobody can take it back.
    Synced<bool> isHandedIn{this, false, &InventoryItem::putOutOfReach};

    Object* heldMesh() const override { return mesh.get(); }
    bool isUsable() const { return ItemEvent || ItemOn; }
    /// From a point of the ground to where the item rests on it.
    Vec3 restingOffset() const;
    /// The player object that the host has granted it to, or null.
    Object* holder() const;
    /// The local player has taken it, whatever the host will say. Until they have lost it, what other
    /// players are reported to do with it is out of date.
    bool isInLocalSlot() const;

    /// One use on this phone alone; a switch flips `active`.
    void LocalMakeAction(bool& active);
    /// What a drop does on this phone alone.
    void LocalDrop();
    /// Puts the mesh back on the item, in sight, on this phone alone.
    void takeMeshBack();
    /// It stays where it is on this phone, until it is next dropped.
    void removeBody();

    // A `NetId` in these calls is the player who has applied the change already.

    Command<bool> CmdChangeCarringStatus{this, Sender::AnyClient, &InventoryItem::relayCarrying};
    ClientCall<bool, NetId> RpcHideItem{this, &InventoryItem::hideUnlessDone};
    /// Carries the state after the use: `isActive` may have arrived ahead of it, so nobody can just flip.
    ClientCall<NetId, bool> ClientRpcMakeAction{this, &InventoryItem::useUnlessDone};
    ClientCall<NetId> OnDropEvent{this, &InventoryItem::dropUnlessDone};

private:
    void onStartClient() override;
    void onStep() override;
    void onDestroy() override;

    bool isSwitch() const { return ItemOn && ItemOff; }
    bool isNews(NetId actor) const;
    void putOutOfReach(bool before, bool handedIn);
    void relayCarrying(bool newValue);
    void applyCarrying(bool newValue);
    void hideUnlessDone(bool state, NetId ignoreNetId);
    void useUnlessDone(NetId ignoreNetId, bool active);
    void dropUnlessDone(NetId ignoreNetId);

    /// Where its holder last stood. The hand may be beyond a wall; this is not.
    std::optional<Vec3> lastHeldFrom;
    ClientCall<bool> RpcOnCarryingChange{this, &InventoryItem::applyCarrying};
};

/// The item on an object that came over the wire; null when that is gone or is no item.
InventoryItem* itemOn(const Ref<Object>& object);
/// For the host to check a player's command, since whoever lost a contested item sends some before they know.
InventoryItem* itemHeldBy(const Networked& playerPart, const Ref<Object>& object);
/// The same for what follows a drop: nobody need hold the item.
InventoryItem* itemAtDisposalOf(const Networked& playerPart, const Ref<Object>& object);

/// The clatter of an item. Collisions happen on the host, which passes them on.
class PlaySoundOnCollision : public Networked {
public:
    Ref<SoundSource> audioSource;
    float delayBetweenPlays = 1;
    bool stopReaction = false;

    /// On this phone alone, and unheard by monsters.
    void playSound() { audioSource->play(); }
    /// The same for an item that came over the wire, which may be gone or silent.
    static void playOn(const Ref<Object>& item);
    void StopReaction();

private:
    void onEnable() override { lastPlayTime = now(); }
    void onCollisionEnter(const Collision&) override;
    void clatter();

    float lastPlayTime = 0;
    ClientCall<> RpcClatter{this, &PlaySoundOnCollision::clatter};
};

} // namespace game
