/*
 * Steers a player's two arm solvers and parents item meshes to a hand, a worn-item point or the
 * item itself. A public method sends its command and then runs the matching private effect at
 * once. The host passes the command on as a client call, where unlessOwner keeps the player's own
 * copy from running the effect twice. Smooth moves run through lerpToTarget, with one routine slot
 * per hand, so the hands can move independently. Item commands are relayed on condition that the
 * host finds the item with this player, though relayMesh also admits loose ones.
 */
#include "game/items/hands.h"

#include "game/common/layers.h"
#include "game/common/markers.h"
#include "game/items/inventory.h"
#include "game/sync/local_player.h"
#include "game/sync/player_anchors.h"

namespace game {
namespace {

void attach(Object& mesh, Object& anchor, Vec3 offset = {}, Vec3 angles = {}) {
    mesh.setParent(&anchor);
    mesh.setLocalPosition(offset);
    mesh.setLocalRotation(euler(angles));
}

} // namespace

void IKHandsTargetsManager::LeftHandToAnim() {
    CmdLeftHandToAnim();
    leftToAnimation();
}

void IKHandsTargetsManager::LeftHandToEmote() {
    CmdLeftHandToEmote();
    leftToEmote();
}

void IKHandsTargetsManager::LeftHandSetToHandle() {
    CmdLeftHandToHandle();
    leftToHandle();
}

void IKHandsTargetsManager::LeftHandSetItemTarget(InventoryItem& item) {
    CmdLeftHandSetItemTarget(item);
    leftToItem(item);
}

void IKHandsTargetsManager::RightHandStartHoldItem(bool smoothRotate) {
    CmdRightHandStartHoldItem(smoothRotate);
    rightToHold(smoothRotate);
}

void IKHandsTargetsManager::LerpToAnimation() {
    CmdLerpToAnimation();
    bothToAnimation();
}

void IKHandsTargetsManager::SmoothLerpToTargets() {
    const auto* inventory = object().getInChildren<Inventory>();
    if (!inventory) return;
    if (InventoryItem* item = inventory->heldItem()) {
        CmdLerpToItem(item);
        lerpTargetsToItem(item);
    } else if (leftHand->Target != animationTargetLeft || rightHand->Target != animationTargetRight) {
        // A hand in mid-move has its smooth target as Target, so it counts as not yet at the
        // animation and the move starts over. With both hands already there, nothing is sent.
        LerpToAnimation();
    }
}

void IKHandsTargetsManager::OnChangeItem(InventoryItem& item) {
    CmdChangeItem(item);
    changeItem(item);
}

void IKHandsTargetsManager::SetUpMeshInHands(InventoryItem& item, Object& newParent, int index,
                                             bool isOwnerImportant) {
    CmdSetUpMeshInHands(item, newParent, index, isOwnerImportant);
    setUpMeshInHands(item, newParent, index);
}

void IKHandsTargetsManager::SetUpMeshParent(InventoryItem& item) {
    CmdSetUpMeshParent(item);
    setUpMeshParent(item);
}

/// This copy's player has just joined, and knows nothing of anybody's hands yet.
void IKHandsTargetsManager::updateTargets() {
    // This also runs on the owner's copy, as RpcUpdateTargets is not wrapped in unlessOwner. The
    // inventory fetched next belongs to the phone's own player, not to the one who joined, so the
    // newcomer hears about the items already out there.
    leftToAnimation();
    if (auto* inventory = ofLocalPlayer<Inventory>(runtime())) inventory->announceItems();
}

void IKHandsTargetsManager::leftToHandle() {
    if (const auto* ship = find<MainShipTag>()) moveLeft(ship->handleTarget);
}

void IKHandsTargetsManager::leftToItem(Item item) {
    if (item) moveLeft(item->leftHandTarget);
}

void IKHandsTargetsManager::bothToAnimation() {
    moveRight(animationTargetRight, true);
    leftToAnimation();
}

void IKHandsTargetsManager::lerpTargetsToItem(Item item) {
    if (!item) return;
    // Started before the left hand is dealt with, because the isRunning check below asks whether
    // the right hand is still on its way. If it is not, the left hand makes its own smooth move to
    // the grip.
    rightToHold(true);
    if (!item->leftHandTarget) return leftToAnimation();
    if (!rightLerp.isRunning()) return leftToItem(item);
    // The grip is on its way up with the right hand, which makes the move smooth.
    leftLerp.stop();
    // Set directly, without a smooth target. The earlier left-hand move is stopped first, since at
    // its end it would put its own goal back into Target.
    leftHand->Target = item->leftHandTarget;
}

void IKHandsTargetsManager::changeItem(Item item) {
    if (!item) return;
    // Puts the right hand back at its animation pose. From the previous item its Target may still
    // be holdItemTargetRight, and lerpToTarget makes no move towards a target that the solver
    // already has.
    rightHandSmoothTarget->setPose(animationTargetRight->pose());
    rightHand->Target = rightHandSmoothTarget;
    lerpTargetsToItem(item);
}

// What the new parent carries decides the case: without an InfoItemHolder the mesh goes straight
// onto the parent, a negative index means the hand, and zero or more picks a worn-item point. An
// index past the last point leaves the mesh where it is.
void IKHandsTargetsManager::setUpMeshInHands(Item item, Ref<Object> newParent, int index) {
    if (!mayMove(item) || !newParent) return;
    const auto* anchors = newParent->get<InfoItemHolder>();
    if (!anchors) {
        attach(*item->mesh, *newParent);
        if (!isLocalPlayer() || !newParent->get<InventoryItem>()) return;
        changeLayerRecursively(item->object(), layers::kEvent);
        animator->SetTrigger(DefaultAnim, true);
    } else if (index < 0) {
        attach(*item->mesh, *anchors->ItemHolder, item->HoldingOffset, item->meshLocalRotation);
        // The hold target is shifted from its fixed start, not from where the last item left it,
        // so offsets don't add up. With the default start, an itemHolderOffset of (0, 0.1, 0)
        // gives (0.304, -0.077, 0.672).
        holdItemTargetRight->setLocalPosition(holdTargetStartPosition + item->itemHolderOffset);
        holdItemTargetRight->setLocalRotation(euler(item->RotationOffset));
        animator->SetTrigger(item->animationTrigger.empty() ? DefaultAnim : item->animationTrigger, true);
    } else if (std::size_t(index) < anchors->ActiveItemsPoints.size()) {
        attach(*item->mesh, *anchors->ActiveItemsPoints[index]);
    }
}

void IKHandsTargetsManager::setUpMeshParent(Item item) {
    if (mayMove(item)) attach(*item->mesh, *object().require<InfoItemHolder>().ItemHolder);
}

// A null target leaves the hand, and a move that is under way, as they are.
void IKHandsTargetsManager::moveLeft(Ref<Object> target) {
    if (target) leftLerp.run(lerpToTarget(leftHand, leftHandSmoothTarget, target, true));
}

void IKHandsTargetsManager::moveRight(Ref<Object> target, bool smoothRotate) {
    rightLerp.run(lerpToTarget(rightHand, rightHandSmoothTarget, target, smoothRotate));
}

Routine IKHandsTargetsManager::lerpToTarget(Ref<FastIKFabric> solver, Ref<Object> smooth, Ref<Object> target,
                                            bool smoothRotate) {
    constexpr float kRate = 0.06f;
    // With no current target, or with the wanted one already set, there is nothing to blend from
    // and the assignment at the end does it all.
    if (solver->Target && solver->Target != target) {
        // The smooth target starts where the hand is headed now, so the switch causes no jump.
        // Without smoothRotate it takes the new target's rotation from the first moment and just
        // the position travels.
        smooth->setPose({solver->Target->position(), (smoothRotate ? solver->Target : target)->rotation()});
        solver->Target = smooth;
        // Kept in the body's space, or a running player would leave the hand behind.
        const Pose start{smooth->localPosition(), smooth->localRotation()};
        co_await eachStep(kRate, [&](float progress) {
            if (!target) return;
            const float share = interpolationCurve(progress);
            // The target's world pose is written first so that it can be read back in the smooth
            // target's local space, where the blend takes place. Doing this at each step lets the
            // goal itself move meanwhile.
            smooth->setPose(target->pose());
            smooth->setLocalPosition(blend(start.position, smooth->localPosition(), share));
            smooth->setLocalRotation(blend(start.rotation, smooth->localRotation(), share));
        });
    }
    // From here the solver follows the target itself and the smooth target is free for the next
    // move.
    solver->Target = target;
}

void IKHandsTargetsManager::relayHideStatus(Connection& sender, Ref<Object> item, bool newValue,
                                            NetId ignoreId) {
    // Only a player's own phone speaks for the items in that player's hands.
    if (sender.player() != &identity() || ignoreId != netId()) return;
    if (InventoryItem* found = itemHeldBy(*this, item)) found->RpcHideItem(newValue, ignoreId);
}

// Lets through an item that this player holds, or one that nobody holds if the caller passed false
// for isOwnerImportant. A drop needs the second case, because its release reaches the host before
// the mesh request does.
void IKHandsTargetsManager::relayMesh(Item item, Ref<Object> parent, int index, bool isOwnerImportant) {
    if (holds(item) || (item && !isOwnerImportant && !item->holder()))
        RpcSetUpMeshInHands(item, parent, index);
}

void OwnArmView::onLateFrame() {
    constexpr float kRaisedBelowShoulder = 0.2f;
    // Height counts as well as target: with the shoulder at y 1.4, an animated hand above 1.2 is
    // shown. The first entry of parts is read here, so the list must not be empty.
    const bool shows = solver->Target != animationTarget ||
                       solver->position().y > parts.front()->position().y - kRaisedBelowShoulder;
    for (const Ref<Object>& part : parts) part->setLayer(shows ? layers::kItems : layers::kOwnBody);
}

void ActionIkSetHands::StartAction() {
    auto* ik = ofLocalPlayer<IKHandsTargetsManager>(runtime());
    if (!ik) return;
    // The flags are tried in this order and the first one set wins; with none set, nothing
    // happens.
    if (setHandsToNormal)
        ik->SmoothLerpToTargets();
    else if (setHandsToAnim)
        ik->LerpToAnimation();
    else if (setLeftHandToHandle)
        ik->LeftHandSetToHandle();
    else if (setLeftHandToEmotion)
        ik->LeftHandToEmote();
}

void ActionSetUpLeftHandPosition::StartAction() {
    CmdSetPosition();
    lefthand->setPose(target->pose());
}

void ActionSetUpLeftHandPosition::placeUnlessOwner() {
    // The owner's copy has placed the hand in StartAction already.
    if (!isLocalPlayer()) lefthand->setPose(target->pose());
}

} // namespace game
