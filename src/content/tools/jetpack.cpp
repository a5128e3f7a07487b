/*
 * Builds a pack that is worn on the back while its throttle stays in the hand. `build` sets up two
 * places: the item's mesh, which has the throttle and the pack's resting point, and the model,
 * which has the pack's look and flames and which `Jetpack` gets as its bone. The item's on, off
 * and drop events show or hide the flames and call the matching `Jetpack` method, so the look and
 * the flight change together.
 */
#include "game/items/jetpack.h"

#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

// Shared by the tanks, the nozzles and the flames, so that the fire stays under the nozzles when
// the pack is reshaped.
constexpr float kTankX = 0.17f, kNozzleY = -0.36f;

Look describe() {
    // Moves a shape out to the right tank and adds its mirror image for the left.
    const auto pair = [](const Shape& shape) { return shape.at(kRight * kTankX).andMirrored(); };
    Look look;
    look.add(pair(lathe({{0.05f, -0.24f}, {0.105f, -0.18f}, {0.105f, 0.2f}, {0.06f, 0.3f}, {0, 0.33f}}, 8)),
             signalRed);
    look.add(pair(cylinder(0.11f, 0.07f, 8).at(kUp * 0.1f)), hazardStripes);
    // The nozzle is 0.13 high and its centre is half of that above `kNozzleY`, so its mouth is
    // exactly at `kNozzleY`, where the flames start.
    look.add(pair(cone(0.09f, 0.045f, 0.13f, 8).at(kUp * (kNozzleY + 0.065f))), darkSteel);
    look.add(bevelledBox({0.2f, 0.42f, 0.17f}, 0.02f), steel);
    look.add(box({0.12f, 0.015f, 0.02f}).at({0, -0.14f, -0.085f}).row(4, kUp * 0.04f), rubber);
    look.add(lying(cylinder(0.04f, 0.02f, 8)).at({0, 0.11f, -0.09f}), brass);
    look.add(prism({{0.27f, -0.2f}, {0.37f, -0.3f}, {0.37f, -0.12f}, {0.27f, 0.04f}}, 0.015f).andMirrored(),
             safetyYellow);
    return look;
}

Samples clatter() {
    return (thud(0.2f, 110) + metal(0.5f, 310, 9) * 0.6f).level(0.6f);
}

Samples roarLoop() {
    // Both layers last 1.5 s, so neither drops out before the loop comes round.
    return (rumble(1.5f, 220) + noise(1.5f).bandPass(1300, 0.8f).tremolo(27, 0.3f) * 0.5f)
        .looped()
        .level(0.55f);
}

Samples ignition() {
    return (thud(0.25f, 75) + noise(0.35f).lowPass({3000, 500}).decay(0.3f)).level(0.6f);
}

Samples sputter() {
    return noise(0.4f, 6).lowPass({1400, 250}).tremolo({24, 9}).decay(0.4f).level(0.4f);
}

// The roar, the lamp and the flames all hang under one hidden child, so a single show or hide
// starts or stops them together.
Builder addFlames(Builder pack) {
    const Builder burning = pack.child("burning").hidden();
    burning.soundLoop(roarLoop, {.range = 35, .volume = 0.7f});
    burning.lamp({0, -0.7f, 0}, rgb(0xffa040), 6, 0.9f).baked = false;
    for (const float x : {-kTankX, kTankX}) {
        // The flame's core is 0.4 long and its centre 0.2 below the nozzle, so its top touches the
        // mouth. Its point comes from the radius of 0.
        burning.shape(cone(0, 0.07f, 0.4f, 6).at({x, kNozzleY - 0.2f, 0}), glowing(rgb(0xffe9b0)));
        auto& flame = burning.child("flame", {x, kNozzleY, 0}, {90, 0, 0}).add<ParticleSystem>();
        flame.shape = ParticleSystem::Shape::Cone;
        // The particles belong to the pack's own space, so the flames stay with it in fast flight
        // instead of trailing behind.
        flame.inWorldSpace = false;
        flame.radius = 0.04f;
        flame.coneAngle = 7;
        flame.rate = 70;
        flame.lifetime = {0.2f, 0.35f};
        flame.speed = {3, 4.5f};
        flame.size = {0.2f, 0.34f};
        flame.startColor = rgb(0xffc060);
        flame.endColor = rgb(0xd03810);
        flame.material.blend = Blend::Additive;
    }
    return burning;
}

void build(Builder& root) {
    // Measured from the look itself, so the grip and the resting point follow when the shapes
    // change.
    const Vec3 middle = describe().bounds().center();
    const ItemParts parts =
        buildItem<describe>(root, {.weight = 20, .clatter = clatter, .hold = {.grip = middle}});
    // The pack goes on the back and leaves this, which it hides while it lies about, in the hand.
    const Builder mesh = root.on(*parts.item.mesh), throttle = mesh.child("throttle");
    throttle.shape(cylinder(0.022f, 0.14f, 6), rubber)
        .shape(box({0.06f, 0.04f, 0.07f}).at(kUp * 0.085f), safetyYellow);
    throttle.shape(cylinder(0.016f, 0.02f, 6).at(kUp * 0.11f), redGlow);

    auto& jetpack = root.add<Jetpack>();
    jetpack.item = parts.item;
    jetpack.centralBone = parts.model;
    // Moving the pack by -middle brings the middle of its look to the mesh's origin, the point
    // that the hand grips.
    jetpack.boneInitPoint = mesh.child("pack rest", -middle);
    jetpack.localStartUsingEvent = root.event(poseAvatar("jump", true), shakeCamera(0.3f, 0.02f));
    jetpack.localLandEvent = root.event(setControls(true, true));
    // The sound goes to every peer, but the damage is outside `onEveryPeer`, so 35 points are
    // taken where the event runs and not from the whole crew.
    jetpack.takeDamageEvent = root.event(onEveryPeer(playSound(sounds::fallDamage)), damagePlayer(35));

    // Hung on the model and not on the mesh, so the flames go along when the pack moves to the
    // back.
    const Builder flames = addFlames(parts.model);
    parts.item.parentIndex = worn::onBack;
    parts.item.useUIOnHoldEvent = true;
    // The item's use is held and not tapped, so on and off are separate events. Each one sets the
    // flames before it calls into `Jetpack`.
    parts.item.ItemOn = root.event(show(flames), playSound(ignition, {.range = 30, .isNoise = true}),
                                   call(jetpack, &Jetpack::StartUse));
    parts.item.ItemOff = root.event(hide(flames), playSound(sputter), call(jetpack, &Jetpack::StopUse));
    // Hides the flames itself, so that a pack dropped in mid burn does not rely on `ItemOff`
    // having run.
    parts.item.EventOnDrop = root.event(hide(flames), call(jetpack, &Jetpack::Drop));
    root.extend(parts.onPickUp, {call(jetpack, &Jetpack::PickUp)});
}

} // namespace

const Template templates::jetpack = templateOf<build>("Jetpack");

} // namespace content
