#pragma once

#include "engine/core/curve.h"
#include "game/items/arm_solver.h"
#include "game/items/item.h"
#include "game/sync/avatar_sync.h"
#include "game/sync/network_actions.h"

namespace game {

/// On a player's root: gives the two arm solvers their targets and puts items into the hand.
/// The methods are for the local player's copy; they act at once, and the other copies follow.
class IKHandsTargetsManager : public Networked {
public:
    /// Before the eyes.
    static constexpr Vec3 kHoldPoint{0.304f, -0.177f, 0.672f};

    Curve interpolationCurve = Curve::eased();
    /// What a hand follows on its way from one target to the next.
    Ref<Object> leftHandSmoothTarget;
    Ref<Object> rightHandSmoothTarget;
    Ref<PlayerNetworkAnimatorTrigger> animator;
    Ref<FastIKFabric> leftHand;
    Ref<FastIKFabric> rightHand;
    /// Where the body's animation wants the hands.
    Ref<Object> animationTargetRight;
    Ref<Object> animationTargetLeft;
    Ref<Object> holdItemTargetRight;
    Ref<Object> emotesTargetLeft;
    std::string DefaultAnim = "default";
    Vec3 holdTargetStartPosition = kHoldPoint;

    void LeftHandToAnim();
    void LeftHandToEmote();
    void LeftHandSetToHandle();
    void LeftHandSetItemTarget(InventoryItem& item);
    void RightHandStartHoldItem(bool smoothRotate);
    void LerpToAnimation();
    /// To the selected item, or to the animation when there is none.
    void SmoothLerpToTargets();
    /// The right hand starts over from its animation, as if drawing the item.
    void OnChangeItem(InventoryItem& item);

    /// The parent is a player, whose hand or worn-item point `index` takes the mesh, or the item itself.
    void SetUpMeshInHands(InventoryItem& item, Object& newParent, int index, bool isOwnerImportant);
    /// Into the hand, without the item's pose: for one that is out of sight.
    void SetUpMeshParent(InventoryItem& item);

    Command<Ref<Object>, bool, NetId> CmdChangeHideStatus{this, Sender::AnyClient,
                                                          &IKHandsTargetsManager::relayHideStatus};

private:
    using Self = IKHandsTargetsManager;
    using Item = Ref<InventoryItem>;

    void onStartLocalPlayer() override { CmdSyncHandsTargets(); }
    void updateTargets();

    void leftToAnimation() { moveLeft(animationTargetLeft); }
    void leftToEmote() { moveLeft(emotesTargetLeft); }
    void leftToHandle();
    void leftToItem(Item item);
    void rightToHold(bool smoothRotate) { moveRight(holdItemTargetRight, smoothRotate); }
    void bothToAnimation();
    void lerpTargetsToItem(Item item);
    void changeItem(Item item);
    void setUpMeshInHands(Item item, Ref<Object> newParent, int index);
    void setUpMeshParent(Item item);

    void moveLeft(Ref<Object> target);
    void moveRight(Ref<Object> target, bool smoothRotate);
    Routine lerpToTarget(Ref<FastIKFabric> solver, Ref<Object> smooth, Ref<Object> target, bool smoothRotate);

    bool mayMove(const Item& item) const {
        return item && item->mesh && (isLocalPlayer() || !item->isInLocalSlot());
    }
    bool holds(const Item& item) const { return item && itemHeldBy(*this, item->object()); }
    void relayHideStatus(Connection& sender, Ref<Object> item, bool newValue, NetId ignoreId);
    void relayMesh(Item item, Ref<Object> parent, int index, bool isOwnerImportant);
    template <auto call>
    void relayIfHeld(Item item) {
        if (holds(item)) (this->*call)(item);
    }
    template <auto effect, class... Args>
    void unlessOwner(Args... args) {
        if (!isLocalPlayer()) (this->*effect)(args...);
    }

    RoutineSlot leftLerp{this};
    RoutineSlot rightLerp{this};

    ClientCall<> RpcLeftHandToAnim{this, &Self::unlessOwner<&Self::leftToAnimation>};
    ClientCall<> RpcLeftHandToEmote{this, &Self::unlessOwner<&Self::leftToEmote>};
    ClientCall<> RpcLeftHandSetToHandle{this, &Self::unlessOwner<&Self::leftToHandle>};
    ClientCall<Item> RpcLeftHandSetItemTarget{this, &Self::unlessOwner<&Self::leftToItem, Item>};
    ClientCall<bool> RpcRightHandStartHoldItem{this, &Self::unlessOwner<&Self::rightToHold, bool>};
    ClientCall<> RpcLerpToAnimation{this, &Self::unlessOwner<&Self::bothToAnimation>};
    ClientCall<Item> RpcLerpTargetsToItem{this, &Self::unlessOwner<&Self::lerpTargetsToItem, Item>};
    ClientCall<Item> RpcChangeItem{this, &Self::unlessOwner<&Self::changeItem, Item>};
    ClientCall<Item, Ref<Object>, int> RpcSetUpMeshInHands{
        this, &Self::unlessOwner<&Self::setUpMeshInHands, Item, Ref<Object>, int>};
    ClientCall<Item> RpcSetUpMeshParent{this, &Self::unlessOwner<&Self::setUpMeshParent, Item>};
    ClientCall<> RpcUpdateTargets{this, &Self::updateTargets};

    Command<> CmdLeftHandToAnim{this, Sender::Owner, &Self::RpcLeftHandToAnim};
    Command<> CmdLeftHandToEmote{this, Sender::Owner, &Self::RpcLeftHandToEmote};
    Command<> CmdLeftHandToHandle{this, Sender::Owner, &Self::RpcLeftHandSetToHandle};
    Command<Item> CmdLeftHandSetItemTarget{this, Sender::Owner,
                                           &Self::relayIfHeld<&Self::RpcLeftHandSetItemTarget>};
    Command<bool> CmdRightHandStartHoldItem{this, Sender::Owner, &Self::RpcRightHandStartHoldItem};
    Command<> CmdLerpToAnimation{this, Sender::Owner, &Self::RpcLerpToAnimation};
    Command<Item> CmdLerpToItem{this, Sender::Owner, &Self::relayIfHeld<&Self::RpcLerpTargetsToItem>};
    Command<Item> CmdChangeItem{this, Sender::Owner, &Self::relayIfHeld<&Self::RpcChangeItem>};
    Command<Item, Ref<Object>, int, bool> CmdSetUpMeshInHands{this, Sender::Owner, &Self::relayMesh};
    Command<Item> CmdSetUpMeshParent{this, Sender::Owner, &Self::relayIfHeld<&Self::RpcSetUpMeshParent>};
    Command<> CmdSyncHandsTargets{this, Sender::Owner, &Self::RpcUpdateTargets};
};

/// Shows the local player one of their own arms while it reaches for something or is raised. One that just
/// hangs would cover the floor at their feet.
class OwnArmView : public Component {
public:
    Ref<FastIKFabric> solver;
    Ref<Object> animationTarget;
    /// The shoulder first.
    std::vector<Ref<Object>> parts;

private:
    void onLateFrame() override;
};

/// Moves the local player's hands.
class ActionIkSetHands : public PlainAction {
public:
    bool setHandsToAnim = false;
    /// Back to whatever they hold.
    bool setHandsToNormal = false;
    bool setLeftHandToHandle = false;
    bool setLeftHandToEmotion = false;

    void StartAction() override;
};

/// Puts `lefthand` on `target` on every copy of the local player.
class ActionSetUpLeftHandPosition : public NetworkedAction {
public:
    Ref<Object> lefthand;
    Ref<Object> target;

    void StartAction() override;

private:
    void placeUnlessOwner();

    ClientCall<> RpcSetPosition{this, &ActionSetUpLeftHandPosition::placeUnlessOwner};
    Command<> CmdSetPosition{this, Sender::Owner, &ActionSetUpLeftHandPosition::RpcSetPosition};
};

} // namespace game
