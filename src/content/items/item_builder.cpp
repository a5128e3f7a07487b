/*
 * Turns a look and a few facts into a networked item that can be picked up, with its mesh,
 * collider, icon, sounds and way of being held. The root stays in the world and carries the
 * components, while the mesh below it is what the item hands over for display. The returned parts
 * let each item add a sound or a battery afterwards.
 */
#include "content/items/item_builder.h"

#include "content/kit/lighting.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "engine/physics/rigid_body.h"
#include "game/common/markers.h"
#include "game/items/hands.h"
#include "game/items/item_actions.h"
#include "game/items/scan_mark.h"
#include "game/sync/network_parenting.h"
#include "game/sync/network_transform.h"

namespace content {
namespace {

Samples snatch() {
    using namespace synth;
    return (noise(0.16f).bandPass({700, 2200}).fade(0.05f, 0.08f) + thud(0.1f, 150).after(0.07f))
        .level(0.35f);
}

// Takes the wrist's rotation out of the item's, so that wrist times inHand gives turn again and
// bending the wrist never tilts the item. The offset brings the grip to the hand's origin, and
// needs the model already placed, since its position shifts look space into mesh space.
void setHold(InventoryItem& item, Builder model, const Hold& hold) {
    const Quat turn = euler(hold.turn), inHand = inverse(euler(hold.wrist)) * turn;
    item.meshLocalRotation = eulerAngles(inHand);
    item.HoldingOffset = inHand * -(hold.grip + model->localPosition());
    item.itemHolderOffset = hold.hand - IKHandsTargetsManager::kHoldPoint;
    item.RotationOffset = hold.wrist;
    if (!hold.leftGrip) return;
    // Mirroring across x keeps the pitch and negates yaw and roll. The target is the wrist, so the
    // rotated palm offset is subtracted to bring the palm itself onto the grip.
    const Quat mirroredWrist = inverse(turn) * euler(hold.wrist * Vec3(1, -1, -1));
    const Vec3 palm = kPalmFromWrist * Vec3(-1, 1, 1);
    item.leftHandTarget =
        model.child("left grip", *hold.leftGrip - mirroredWrist * palm, eulerAngles(mirroredWrist));
}

} // namespace

// Sets the wrist beside the grip by the palm's offset, which keeps the item centred: a grip at x =
// 0.21 puts the wrist at 0.245 and the palm back at 0.21.
Hold inBothHands(Vec3 grip, float belowEyes) {
    return {.grip = grip,
            .hand = {grip.x - kPalmFromWrist.x, -belowEyes, 0.52f},
            .wrist = {-15, 0, 0},
            .leftGrip = grip * Vec3(-1, 1, 1)};
}

void ItemParts::soundsWhenUsed(Sound clip, float range, std::string gesture) const {
    item.ItemEvent = root.event(playSound(clip, {.range = range, .isNoise = true}));
    item.commonAnimation = std::move(gesture);
}

// Two nested objects make the condition: the switch shows or hides the parent, the battery shows
// or hides `works`, and it is active only when both are shown. This sets ItemEvent, as
// soundsWhenUsed does, so the later of the two calls wins.
void ItemParts::runsOnBattery(float seconds, Builder works) const {
    Builder power = root.on(*works->parent()).hidden();
    item.isElectric = true;
    item.ItemEvent = root.event(playSound(sounds::switchFlip, {.range = 8, .volume = 0.6f}));
    item.ItemOn = root.event(show(power));
    item.ItemOff = item.EventOnDrop = root.event(hide(power));

    auto& battery = root.child("battery").add<ElectricItem>();
    battery.dischargeSpeed = kStep / seconds;
    battery.DischargeEvent = root.event(hide(works));
    battery.RechargeEvent = root.event(show(works));
    item.electricItem = battery;
}

ItemParts buildItem(Builder root, const Look& look, Texture icon, const ItemFacts& facts) {
    constexpr float kAboveGround = 0.01f;
    const Bounds bounds = look.bounds();
    root.onLayer(layers::kEvent).add<Identity>();
    root.add<NetworkParenting>();
    root.add<ServerNetworkTransform>().lerpSpeed = 0.4f;
    root.add<RigidBody>();

    Builder mesh = root.child("mesh");
    // Shifting the model by the centre of its bounds lets the collider sit on the root without an
    // offset of its own.
    Builder model = mesh.child("model", -bounds.center());
    for (const auto& [shape, material] : look.parts) model.shape(shape, material);

    auto& item = root.add<InventoryItem>();
    item.itemName = root->name;
    item.mesh = mesh;
    item.Value = facts.value;
    item.Weight = facts.weight;
    item.isHeavy = facts.isHeavy;
    item.ItemIcon = icon;
    item.ItemColider = root.add<BoxCollider>(bounds.size());
    item.spawnOffset = root.child("resting height", {0, bounds.size().y / 2 + kAboveGround, 0});
    setHold(item, model, facts.hold);
    lightItem(root, item);

    auto& clatter = root.add<PlaySoundOnCollision>();
    clatter.audioSource = root.sound(facts.clatter, {.range = facts.isHeavy ? 22.0f : 14.0f});
    clatter.delayBetweenPlays = 0.4f;
    root.add<ScanMarkInfoHolder>().BackgroundColor = facts.value > 0 ? rgb(0x8cdc6e) : rgb(0x7cc4e8);

    const Wire grab = playSound(snatch, {.range = 0});
    Event& onPickUp = root.usable(item.itemName, {action<ActionPickUpItem>(), grab});
    onPickUp.limitForHeavy = true;
    // Whoever wins a grab for it feels it settle in the hand again, after the loser's copy has let go.
    root.add<OnPickUpEventTag>().Event = root.event(grab);
    return {root, model, item, onPickUp};
}

} // namespace content
