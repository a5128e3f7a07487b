/*
 * Puts three stations into the ship: a battery charger, a rack of shelves and the place that
 * supplies the manual. The charger and the rack pair plain shapes with invisible handles, and each
 * handle carries an action that is given an event to run on refusal. The shapes are built with
 * their backs at local z = 0 and their fronts towards -z, so turning the parent sets them against
 * a wall. addStations is the way in, and the three do not depend on each other.
 */
#include "game/items/stations.h"

#include "content/items/item_list.h"
#include "content/items/look.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "content/ship/ship.h"
#include "content/tools/tools.h"
#include "engine/render/particle_system.h"
#include "game/items/item_actions.h"
#include "game/items/manual.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

Samples zap() {
    // The buzz lasts 0.7 s and the chime starts as it ends, which is also when addCharger hides
    // the sparks.
    const Wave buzz = saw(0.7f, {100, 120, 240}).distorted(8).tremolo(45, 0.6f).fade(0.03f, 0.15f);
    return (buzz * 0.5f + crackle(0.7f, 220) + chime(0.5f, 1320).after(0.7f) * 0.5f).level(0.5f);
}

Builder addSparks(Builder place) {
    // The lamp and the particles hang on one hidden object, so a single show or hide switches
    // both.
    const Builder flash = place.child("sparks", {0, 0, -0.3f}).hidden();
    flash.lamp({}, rgb(0x9fd8ff), 3.5f, 1).baked = false;
    auto& sparks = flash.add<ParticleSystem>();
    sparks.rate = 90;
    sparks.lifetime = {0.15f, 0.4f};
    sparks.speed = {1, 2.5f};
    sparks.size = {0.025f};
    sparks.stretch = 0.04f;
    sparks.gravity = 5;
    sparks.startColor = sparks.endColor = rgb(0xbfe6ff);
    return flash;
}

void addCharger(Builder ship) {
    const Builder box = ship.child("charger box", {-hull::kHalfWidth, 1.4f, 1}, {0, -90, 0});
    box.shape(slab({-0.26f, -0.35f, -0.16f}, {0.26f, 0.4f, 0}), safetyYellow);
    box.shape(slab({-0.2f, -0.2f, -0.17f}, {0.2f, 0.2f, 0}), rubber);
    box.shape(lying(cone(0.025f, 0.05f, 0.16f, 6)).at({0.11f, 0, -0.24f}).andMirrored(), copper);
    // The cable drops 1.4 from a box mounted at height 1.4, so it ends at the floor.
    box.shape(rod({0, -0.35f, -0.06f}, {0, -1.4f, -0.06f}, 0.035f, 5), rubber);
    // Four lights 0.09 apart from -0.135 end at 0.135, which centres the row on the box.
    box.shape(plate({0.06f, 0.08f}).at({-0.135f, 0.3f, -0.165f}).row(4, kRight * 0.09f), greenGlow);

    const Builder sparks = addSparks(box);
    // The recharge stands outside onEveryPeer; the sparks and the sound are inside it, so that the
    // others see and hear them too.
    Event& charge =
        box.event(action<ActionRechargeBattery>(),
                  onEveryPeer({show(sparks), playSound(zap, {.range = 14}), after(0.7f, {hide(sparks)})}));
    Event& denied = box.event(playSound(sounds::error, {.range = 0}));
    box.child("charger")
        .handle({0.6f, 0.8f, 0.6f})
        .usable("Charge item", {action<ActionUseCharger>([&](auto& use) {
                    use.Charge = charge;
                    use.Denied = denied;
                })});
}

void addLockers(Builder ship) {
    constexpr float kHalf = 1.25f, kDepth = 0.66f, kTop = 2.3f, kStride = 0.68f;
    const Builder rack =
        ship.child("lockers", {hull::kHalfWidth, 0, 1.7f}, {0, 90, 0}).surface(surfaces::metal);
    const Material paint = painted(rgb(0xa8552e));
    rack.solid(slab({kHalf, 0, -kDepth}, {kHalf + 0.05f, kTop, 0}).andMirrored(), paint);
    rack.solid(slab({-kHalf, kTop - 0.08f, -kDepth}, {kHalf, kTop, 0}), paint);
    rack.shape(plate({2 * kHalf, kTop}).at({0, kTop / 2, -0.02f}), darkSteel);
    Event& refusal = rack.event(playSound(sounds::error, {.range = 0}));

    for (int level = 0; level < 3; ++level) {
        // The tops of the boards come to 0.2, 0.88 and 1.56, which leaves 0.66 under the top panel
        // at 2.22.
        const float y = 0.2f + kStride * float(level);
        rack.solid(slab({-kHalf, y - 0.04f, -kDepth}, {kHalf, y, 0}), steel);
        rack.shape(slab({-kHalf, y - 0.06f, -kDepth - 0.01f}, {kHalf, y, -kDepth}), safetyYellow);
        // The board and the wall behind it, so that what lies there can still be reached.
        const Builder shelf = rack.child(fmt::format("shelf {}", level + 1), {0, y, -kDepth / 2});
        shelf.handle({2 * kHalf, 0.08f, kDepth + 0.04f}, kDown * 0.03f);
        // The upright handle spans 0.01 to 0.59 above the board. It has to end below the next
        // board, whose trim starts at 0.62, or it would take presses meant for that shelf.
        shelf.handle({2 * kHalf, kStride - 0.1f, 0.06f}, {0, kStride / 2 - 0.04f, kDepth / 2 - 0.03f});
        shelf.usable("Put on the shelf", {action<ActionPlaceItemInLocker>([&](auto& place) {
                         place.shelf = shelf;
                         // Comes to 0.9, short of the half width of 1.25, to keep items away from
                         // the side panels.
                         place.shelfLength = kHalf - 0.35f;
                         place.failEvent = refusal;
                     })});
    }
}

} // namespace

void addStations(const ShipParts& ship) {
    addCharger(ship.root);
    addLockers(ship.root);
    ship.root.child("manual's place", {2.34f, 0.96f, -0.9f}, {0, 75, 0}).add<ManualSupply>().itemName =
        templates::manual.name;
}

} // namespace content
