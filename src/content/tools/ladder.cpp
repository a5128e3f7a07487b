/*
 * Builds a carried case from which an eight-metre ladder extends. The rails are there from the
 * start, squashed flat inside the case, and the animator only changes their scale. `ladderItem`
 * runs the sequence through the events given to it here: extend, hit the floor, stand, warn,
 * close. What can be climbed appears with the stand event and goes with the close event, while the
 * volume that hurts people is handed to `ladderItem` directly.
 */
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"
#include "game/items/ladder_item.h"
#include "game/player/player_health.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr float kLength = 8, kHalfWidth = 0.27f;
// Squashes the height alone: 8 becomes 0.032, which fits in the case, 0.085 high. It is not zero,
// so the scale can still be inverted.
constexpr Vec3 kFolded{1, 0.004f, 1};

/// Flat, since it tips over about its middle.
Look describe() {
    Look look{.iconTurn = {-50, 25, 0}};
    look.add(bevelledBox({0.56f, 0.085f, 0.2f}, 0.015f), safetyYellow);
    look.add(box({0.08f, 0.1f, 0.23f}).at(kRight * 0.29f).andMirrored(), rubber);
    look.add(box({0.46f, 0.012f, 0.022f}).at({0, 0.046f, -0.06f}).row(4, kForward * 0.04f), darkSteel);
    look.add(box({0.44f, 0.05f, 0.006f}).at({0, 0, -0.102f}), hazardStripes);
    look.add(pipe({{0.08f, 0, -0.1f}, {0.08f, 0, -0.16f}, {0, 0, -0.16f}}, 0.011f, 5).andMirrored(), steel);
    return look;
}

Samples clatter() {
    return (thud(0.15f, 130) + metal(0.2f, 900, 2).repeated(2, 0.06f) * 0.4f).level(0.5f);
}

Samples extending() {
    // Fourteen clicks 0.07 s apart make 0.98 s, and they start at 0.2 s. That matches the clip in
    // `build`, which stretches the rails from 0.2 s to 1.2 s.
    const Wave ratchet = metal(0.07f, 1300, 4).repeated(14, 0.07f).level(0.35f);
    return (thud(0.12f, 160) +
            (ratchet + saw(1, {90, 190}).lowPass(700).fade(0.1f, 0.1f) * 0.25f).after(0.2f))
        .level(0.55f);
}

Samples folding() {
    // Nine clicks 0.045 s apart end at about 0.4 s, when the fold's blend is done, and the thud at
    // 0.42 s closes the case.
    return (metal(0.06f, 1100, 4).repeated(9, 0.045f) * 0.5f + thud(0.2f, 120).after(0.42f)).level(0.55f);
}

Samples crash() {
    return (thud(0.3f, 85) + metal(0.9f, 240, 6) + metal(0.3f, 700, 3).after(0.12f) * 0.5f)
        .room(0.4f)
        .level(0.8f);
}

Samples warning() {
    // Eight beeps 0.37 s apart, so the warning lasts nearly 3 s.
    return square(0.14f, 1180).lowPass(3000).fade(0.01f, 0.03f).repeated(8, 0.37f).level(0.35f);
}

/// Whatever layer the item is put on, this keeps its own.
Builder addFixedPart(Builder rails, std::string name, Layer layer) {
    const Builder part = rails.child(std::move(name)).onLayer(layer).hidden();
    part.add<donotChangeLayerTag>();
    return part;
}

void build(Builder& root) {
    constexpr float kRungGap = 0.33f;
    Hold hold = inBothHands({0.32f, 0, -0.03f}, 0.32f);
    const ItemParts parts = buildItem<describe>(root, {.weight = 8, .clatter = clatter, .hold = hold});
    const Builder mesh = root.on(*parts.item.mesh), rails = mesh.child("rails");
    // Must match the clip's first key, or the rails would jump when they start to extend. Whatever
    // is a child of the rails is squashed with them.
    rails->setLocalScale(kFolded);
    rails.shape(slab({kHalfWidth - 0.025f, 0, -0.03f}, {kHalfWidth + 0.025f, kLength, 0.03f}).andMirrored(),
                safetyYellow);
    // int(8 / 0.33) gives 24 rungs. The first is at 0.33 and the last at 7.92, just under the top.
    rails.shape(rod({-kHalfWidth, kRungGap, 0}, {kHalfWidth, kRungGap, 0}, 0.022f, 4)
                    .row(int(kLength / kRungGap), kUp * kRungGap),
                steel);

    // Hidden until the ladder stands, so nobody can climb it or bump into it while it extends or
    // falls.
    const Builder footing = addFixedPart(rails, "footing", layers::kDefault).surface(surfaces::metal);
    footing.add<BoxCollider>(Vec3{0.9f, kLength, 0.06f}, kUp * (kLength / 2));
    const Builder climb = footing.child("climb");
    // Its depth runs from z -0.2 to 0, which puts the climber on the near side of the rails.
    climb.triggerBox({0.7f, kLength, 0.2f}, {0, kLength / 2, -0.1f});
    climb.add<climbTrigger>();
    // Not its lowest part, next to which its owner stands.
    const Builder underside = addFixedPart(rails, "underside", layers::kVolume);
    // 6.4 high with its centre at 4.8, so it covers the ladder from 1.6 up to its top. It lies on
    // the positive z side, away from the climbing volume.
    underside.triggerBox({0.5f, kLength * 0.8f, 0.5f}, {0, kLength * 0.6f, 0.25f});
    underside.add<PlayerDeathTrigger>().damagePoints = 40;

    auto& animator = root.add<Animator>();
    // Added before the states are, because the "extending" state below is tied to its
    // `extendAnimationSpeed`.
    auto& ladder = root.add<ladderItem>();
    // Has no clip: the rails go back to their folded scale through the 0.4 s blend. Being added
    // first, it is also where the animator starts.
    animator.addState("folded").onTrigger("fold", 0.4f);
    // The rails wait 0.2 s while the case opens, then grow at an even rate. The speed comes from
    // `ladderItem`, which can thereby slow or halt the extension.
    animator.addState("extending", Clip().scale(rails, {{0.2f, kFolded}, {1.2f, Vec3(1)}}, Ease::Linear))
        .onTrigger("extend", 0)
        .speedFrom(ladder.extendAnimationSpeed);
    ladder.animator = animator;
    ladder.groundLayer = layers::kSolid;
    ladder.ladderBottom = mesh;
    // A child of the rails, so it rises with them: 0.032 above the case when folded and 8 when
    // extended.
    ladder.ladderEdge = rails.child("top edge", kUp * kLength);
    ladder.killPlayerTrigger = underside;
    ladder.useEvent = root.event(trigger(animator, "extend"), playSound(extending, {.isNoise = true}));
    ladder.hitFloorEvent = root.event(playSound(crash, {.range = 30, .isNoise = true}));
    ladder.standEvent = root.event(show(footing));
    ladder.closeAlarmEvent = root.event(playSound(warning, {.isNoise = true}));
    // The footing goes first, so no one is left on a collider that shrinks to nothing as the rails
    // fold.
    ladder.closeEvent = root.event(hide(footing), trigger(animator, "fold"), playSound(folding));

    parts.item.ItemEvent = root.event(call(ladder, &ladderItem::OnUse));
    parts.item.EventOnDrop = root.event(call(ladder, &ladderItem::OnDrop));
    root.extend(parts.onPickUp, {call(ladder, &ladderItem::OnLocalPickUp)});
}

} // namespace

const Template templates::ladder = templateOf<build>("Ladder");

} // namespace content
