#include "game/items/hands.h"

#include "content/avatar/equipment.h"
#include "content/avatar/player.h"
#include "content/items/item_builder.h"
#include "game/common/camera_effects.h"
#include "game/common/object_actions.h"
#include "game/sync/player_anchors.h"

namespace content {
namespace {

constexpr int kGestureLayer = 1;

struct Reach {
    /// The hand's joint, turned so that the fingers point along +z and the thumb along +y.
    Builder wrist;
    Ref<Object> animationTarget;
    FastIKFabric& solver;
};

Reach addReach(PlayerParts& player, const Figure::Arm& arm, float side) {
    Builder chest = player.root.on(*player.figure.chest);
    Builder wrist = chest.on(*arm.hand).child("wrist", {}, {90, 0, 0});
    Builder target = chest.child("animated hand");
    target->setPose(wrist->pose());

    auto& limb = chest.add<AnimatedLimb>();
    limb.bones = {arm.shoulder, arm.elbow, arm.hand};
    limb.tip = wrist;
    limb.target = target;

    auto& solver = arm.hand->add<FastIKFabric>();
    solver.Target = target;
    solver.Pole = chest.on(*arm.shoulder).child("elbow pole", {0.1f * side, -Figure::kUpperArm, -0.3f});

    auto& view = player.localOnly.add<OwnArmView>();
    view.solver = solver;
    view.animationTarget = target;
    // Not the shoulder's pad, which would fill the view of whoever looks down.
    view.parts = {arm.shoulder, arm.elbow, arm.hand};
    return {wrist, target, solver};
}

void addGestures(Animator& animator, Ref<Object> sway, const std::string& rest) {
    const auto add = [&](const char* name, Clip clip) {
        animator.addState(name, std::move(clip), kGestureLayer).onTrigger(name, 0.04f).then(rest);
    };
    animator.addState(rest, Clip(), kGestureLayer).onTrigger(rest);
    constexpr Vec3 kUpstroke{0, 0.05f, -0.03f}, kDownstroke{0, -0.03f, 0.02f};
    add(gestures::shake, Clip().offset(sway, {{0, {}},
                                              {0.07f, kUpstroke},
                                              {0.14f, kDownstroke},
                                              {0.21f, kUpstroke},
                                              {0.28f, kDownstroke},
                                              {0.42f, {}}}));
    add(gestures::press, Clip().offset(sway, {{0, {}}, {0.07f, {0, -0.008f, 0.025f}}, {0.25f, {}}}));

    constexpr Vec3 kRaised{0.03f, 0.15f, 0.02f}, kStruck{-0.14f, 0.02f, 0.08f};
    animator.addState(gestures::raise, Clip().offset(sway, {{0, {}}, {0.3f, kRaised}}), kGestureLayer)
        .onTrigger(gestures::raise, 0.04f);
    add(gestures::strike, Clip().offset(sway, {{0, kRaised}, {0.1f, kStruck}, {0.2f, kStruck}, {0.5f, {}}}));
}

std::vector<Ref<Object>> addWornPoints(Builder chest, Builder head) {
    // A lamp on the chest tips with the look, or it would be of no use on stairs.
    Builder front = chest.child("worn on chest", {0, 0.27f, 0.28f});
    auto& tilt = front.add<copyTransformRotation>();
    tilt.target = head;
    tilt.transformToChange = front;
    return {front, chest.child("worn on back", {0, 0.28f, -0.37f})};
}

/// The player's own arms and what they hold are drawn over the world, so that they never sink into a wall.
void addHandsCamera(PlayerParts& player) {
    auto& eyes = player.camera->require<Camera>();
    eyes.layers = eyes.layers.without(layers::kItems);
    auto& overlay = player.camera.child("hands camera").add<Camera>();
    overlay.layers = {layers::kItems};
    overlay.clear = Camera::Clear::DepthOnly;
    overlay.fieldOfView = eyes.fieldOfView;
    player.camera->require<ChangeCameraAngle>().secondCamera = overlay;
}

} // namespace

void addHands(PlayerParts& player) {
    Builder chest = player.root.on(*player.figure.chest);
    const Reach right = addReach(player, player.figure.rightArm, 1);
    const Reach left = addReach(player, player.figure.leftArm, -1);
    // The right hand first: the left one reaches for what that holds.
    chest.add<IKResolver>().Iks = {right.solver, left.solver};

    auto& anchors = player.root->require<InfoItemHolder>();
    anchors.ItemHolder = right.wrist.child("item holder", kPalmFromWrist);
    anchors.ItemHolder->add<ItemHoldTag>();
    anchors.ActiveItemsPoints = addWornPoints(chest, player.head);

    // What its holder sees at the lower edge of the view would, to others, be held before the face.
    const Ref<Object> hold = player.head.child("hold height");
    player.root.extend(player.onOtherCopies, {call([hold] { hold->setLocalPosition({0, -0.14f, 0}); })});
    Builder sway = player.head.on(*hold).child("hand sway");
    auto& hands = player.root.add<IKHandsTargetsManager>();
    hands.animator = player.body->require<PlayerNetworkAnimatorTrigger>();
    hands.rightHand = right.solver;
    hands.leftHand = left.solver;
    hands.animationTargetRight = right.animationTarget;
    hands.animationTargetLeft = left.animationTarget;
    hands.rightHandSmoothTarget = player.head.child("right hand under way");
    hands.leftHandSmoothTarget = player.head.child("left hand under way");
    hands.holdItemTargetRight = sway.child("hold point", hands.holdTargetStartPosition);
    hands.emotesTargetLeft = player.head.child("emote point", {-0.19f, -0.13f, 0.63f}, {-8, 10, 0});
    addGestures(player.animator, sway, hands.DefaultAnim);
    addHandsCamera(player);
}

} // namespace content
