/*
 * Makes the template of a shovel: its look, its sounds, a hidden volume for the blow, and the
 * wiring between them. Using the item sets the "swing" trigger, and a clip then runs the stroke by
 * timed events: arms up, readiness check, arms down, hit, volume off. Dropping the item hides the
 * volume and takes the animator back to "rest", wherever the stroke was.
 */
#include "game/items/shovel.h"

#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"
#include "engine/physics/rigid_body.h"
#include "game/sync/avatar_sync.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

/// The origin is where the right hand holds it, so that it swings about that.
Look describe() {
    Look look{.iconTurn = {-45, 90, 90}};
    look.add(rod({0, 0, -0.22f}, {0, 0, 0.62f}, 0.022f), wood);
    look.add(rod({0, 0, -0.2f}, {0, 0, 0.06f}, 0.026f), rubber);
    look.add(pipe({{0, 0, -0.22f}, {0.06f, 0, -0.28f}, {0.06f, 0, -0.35f}, {0, 0, -0.35f}}, 0.014f, 5)
                 .andMirrored(),
             safetyYellow);
    look.add(rod({0, 0, 0.5f}, {0, 0, 0.72f}, 0.03f, 6, 0.014f), darkSteel);
    // Half of the blade. It is tilted before it is mirrored, so the two halves lean opposite ways
    // instead of making one flat plate.
    const Shape half =
        lying(prism({{0, 0.62f}, {0.15f, 0.62f}, {0.145f, 0.84f}, {0.07f, 0.94f}, {0, 0.97f}}, 0.01f));
    look.add(half.turned({0, 0, 14}).andMirrored().at({0, -0.012f, 0}), steel);
    return look;
}

Samples clatter() {
    return (metal(0.35f, 640, 5) + thud(0.1f, 190).after(0.06f)).level(0.5f);
}

Samples heave() {
    return noise(0.3f, 2).bandPass({300, 800}).fade(0.2f, 0.08f).level(0.22f);
}

Samples swish() {
    return noise(0.28f, 3).bandPass({1900, 1100, 350}, 2.5f).fade(0.05f, 0.18f).level(0.5f);
}

Samples clang() {
    return (thud(0.2f, 120) + metal(0.6f, 470, 5) * 0.8f + noise(0.04f).decay(0.03f) * 0.6f)
        .distorted(2)
        .room(0.3f)
        .level(0.8f);
}

Builder addBlow(const ItemParts& parts) {
    const Builder blow = parts.root.on(*parts.item.mesh).child("blow").hidden();
    blow.add<donotChangeLayerTag>();
    blow.onLayer(layers::kVolume).triggerBox({0.7f, 0.9f, 2}, {0, -0.15f, 1.1f});
    blow.add<RigidBody>().setKinematic(true);
    auto& trigger = blow.add<shovelTrigger>();
    // The volume's own layer, kVolume, is among those the blow ignores.
    trigger.ignoreLayers = {layers::kVolume, layers::kEvent, layers::kItems, layers::kNotActiveItems};
    trigger.audioSource = parts.root.sound(nullptr, {.range = 20});
    trigger.hit = clang;
    trigger.miss = swish;
    trigger.damage = 30;
    return blow;
}

Clip swingClip(shovel& swing, Ref<Object> model) {
    // Seconds into the clip. The shovel goes back until 0.3, waits there until 0.38, comes down 74
    // degrees by 0.48, stays down until 0.58 and is level again at 0.9.
    constexpr float kTop = 0.3f, kRelease = 0.38f, kImpact = 0.48f, kSpent = 0.58f, kEnd = 0.9f;
    constexpr Vec3 kBack{-32, 14, 0}, kDownAhead{42, -6, 0};
    // The clip runs on every peer, so each moves its own copy of the holder's arms.
    const auto gesture = [model](const char* name) {
        // The holder is looked up when the event fires, not when the clip is built, because the
        // template has no holder yet. With no active model or no holder above it, the gesture does
        // nothing.
        return [model, name] {
            const auto* holder =
                model && model->isActive() ? model->getInParents<PlayerNetworkAnimatorTrigger>() : nullptr;
            if (holder) holder->animator->setTrigger(name);
        };
    };
    return Clip()
        .turn(model, {{0, {}},
                      {kTop, kBack},
                      {kRelease, kBack},
                      {kImpact, kDownAhead},
                      {kSpent, kDownAhead},
                      {kEnd, {}}})
        .event(0, gesture(gestures::raise))
        .event(kTop, [&swing] { swing.CheckIfReadyToHit(); })
        .event(kRelease, gesture(gestures::strike))
        .event(kImpact, [&swing] { swing.Hit(); })
        .event(kSpent, [&swing] {
            // A drop in mid-swing cuts the clip before this event, which is why EventOnDrop hides
            // the volume too.
            if (swing.trigger) swing.trigger->setActive(false);
        });
}

void build(Builder& root) {
    const Hold hold{.turn = {-48, -12, 0}, .hand = {0.24f, -0.27f, 0.46f}, .leftGrip = Vec3{0, 0, -0.16f}};
    const ItemParts parts = buildItem<describe>(root, {.weight = 6, .clatter = clatter, .hold = hold});
    auto& animator = root.add<Animator>();
    auto& swing = root.add<shovel>();
    swing.animator = animator;
    swing.item = parts.item;
    swing.trigger = addBlow(parts);

    // Added first, so the animator starts here. "drop" is accepted from "rest" as well so that it
    // is used up at once: an unanswered trigger stays pending, and would cut the next swing short.
    animator.addState("rest").onTrigger("drop", 0, {"rest", "swing"});
    animator.addState("swing", swingClip(swing, parts.model))
        .onTrigger("swing", 0, {"rest"})
        .speedFrom(swing.animationSpeed)
        .then("rest", 0);
    parts.item.useUIOnHoldEvent = true;
    parts.item.ItemOn = root.event(trigger(animator, "swing"), playSound(heave, {.range = 8}));
    parts.item.ItemOff = root.event();
    // A "swing" still pending has to be forgotten here, or the return to "rest" would open the way
    // for it and the dropped shovel would swing.
    parts.item.EventOnDrop = root.event(hide(swing.trigger), call(animator, &Animator::resetTrigger, "swing"),
                                        trigger(animator, "drop"));
}

} // namespace

const Template templates::shovel = templateOf<build>("Shovel");

} // namespace content
