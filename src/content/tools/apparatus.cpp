/*
 * Makes the apparatus twice from one look: as a fixture that sits in its socket in the facility,
 * and as the heavy item that a player carries off. Pulling the fixture plays the wrench for all
 * and then calls `PickUp`, which has the item's template and the blackout event to work with.
 */
#include "game/lighting/apparatus.h"

#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/baking.h"
#include "content/kit/synth.h"
#include "content/tools/tools.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr Color kCharge = rgb(0xffc850);

// Used by both the fixture and the item, so a change here keeps them alike. The form is the same
// above and below its middle: the cap is made once and flipped by a scale of -1 in y.
Look describe() {
    const Shape cap = lathe({{0, 0.2f}, {0.17f, 0.2f}, {0.17f, 0.28f}, {0.08f, 0.33f}, {0, 0.33f}}, 8);
    Look look{.iconTurn = {-15, 20, 20}};
    look.add(cap + cap.scaled({1, -1, 1}), darkSteel);
    look.add(cylinder(0.05f, 0.76f, 6), copper);
    look.add(lathe({{0.105f, -0.2f}, {0.105f, 0.2f}}, 8), glowing(kCharge));
    look.add(lathe({{0.11f, -0.112f}, {0.11f, -0.088f}}, 8).row(3, kUp * 0.1f), copper);
    look.add(box({0.025f, 0.4f, 0.025f}).at({0.105f, 0, 0.105f}).ring(4), steel);
    look.add(pipe({{0.16f, -0.23f, 0}, {0.23f, -0.15f, 0}, {0.23f, 0.15f, 0}, {0.16f, 0.23f, 0}}, 0.014f, 5)
                 .andMirrored(),
             safetyYellow);
    return look;
}

Samples clatter() {
    return (thud(0.25f, 90) + metal(0.6f, 280, 8) * 0.6f + crackle(0.25f, 160).level(0.25f)).level(0.65f);
}

Samples wrench() {
    const Wave arc =
        saw(0.9f, {120, 95}).distorted(12).tremolo({40, 12}).decay(0.9f) + crackle(1.1f, {300, 20});
    return (metal(0.4f, 200, 2) + arc.level(0.7f).after(0.08f)).room(0.6f).level(0.8f);
}

Samples blackout() {
    // The pitch slides from 110 down to 18 while the filter closes, which gives the sound of a
    // machine running down.
    return (thud(0.7f, 48) + saw(2.6f, {110, 50, 18}).lowPass({900, 90}).fade(0.02f, 1.4f) * 0.6f)
        .room(1.2f)
        .level(0.8f);
}

void build(Builder& root) {
    Hold hold = inBothHands({0.23f, 0.05f, 0}, 0.42f);
    hold.turn = {25, 0, 0};
    buildItem<describe>(root, {.value = 80, .weight = 14, .isHeavy = true, .clatter = clatter, .hold = hold})
        .model.lamp({}, kCharge, 4.5f, 0.6f)
        .baked = false;
}

} // namespace

void addApparatus(Builder socket) {
    const Builder fixture = bakeAs(socket.child("apparatus"), BakeRole::LeftAlone);
    // Looping over the temporary is sound because `parts` is a data member, which keeps the whole
    // `Look` alive. Through a function that returns a reference it would be gone before the first
    // turn in standards before C++23.
    for (const auto& [shape, material] : describe().parts) fixture.shape(shape, material);
    auto& pickUp = fixture.add<ApparatusPickUp>();
    pickUp.apparatusPrefab = templates::apparatus;
    // Heard from anywhere in the facility, and not from the surface.
    pickUp.turnOffLightEvent = socket.event(onEveryPeer(playSound(blackout, {.range = 300})));
    Event& pulled = socket.event(onEveryPeer(playSound(wrench, {.range = 30, .isNoise = true})));
    // The wrench is started before `PickUp` is called, so it is under way whatever that call does
    // with the fixture.
    fixture.handle({0.5f, 0.8f, 0.5f})
        .usable("Apparatus", {runEvent(pulled), call(pickUp, &ApparatusPickUp::PickUp)})
        .limitForHeavy = true;
}

const Template templates::apparatus = templateOf<build>("Apparatus");

} // namespace content
