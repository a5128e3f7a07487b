/*
 * Hangs the cabin's lamps, bakes the cabin's light with them, and makes the wire that switches
 * them. The functions are tied together by the name of one child: what hangs under it belongs to
 * the switch, while lamps put on the cabin itself are left alone by it.
 */
#include "content/ship/lights.h"

#include "content/kit/baking.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "game/lighting/zones.h"

namespace content {
namespace {
using namespace hull;
using namespace materials;

// The bake and the switch both find the lamps by this name, so that child has to exist by the time
// `lightShip` runs.
constexpr const char* kLampsName = "cabin lamps";

} // namespace

void addCabinLamps(Builder cabin) {
    const Builder lamps = cabin.child(kLampsName);
    for (const float z : {-4.0f, -0.9f, 3.0f}) {
        // The housing goes on the cabin and the glowing pane on `lamps`, so the housing stays in
        // sight when the lamps are off.
        cabin.shape(taperedBox({1.3f, 0.4f}, {1.1f, 0.3f}, 0.1f).at({0, kCeiling - 0.05f, z}), darkSteel);
        lamps.shape(box({1.15f, 0.04f, 0.26f}).at({0, kCeiling - 0.12f, z}), warmGlow);
        lamps.lamp({0, kCeiling - 0.7f, z}, rgb(0xffdcab), 6, 0.75f);
    }
    // The helm's screens, which stay on.
    cabin.lamp({-2, 1.6f, kHalfLength - 0.8f}, rgb(0x62e08a), 2.8f, 0.35f);
    cabin.lamp({1.6f, 1.6f, kHalfLength - 0.8f}, rgb(0xffb030), 2.8f, 0.35f);
}

void lightShip(Builder root) {
    // Its height is 0, so negating it mirrors the box in x and z alone; the floor and the ceiling
    // are added separately below.
    constexpr Vec3 kCorner{kHalfWidth + kWall, 0, kHalfLength + kWall};
    auto& zone = lightInterior(root, {.spaces = {{-kCorner + kDown * 0.1f, kCorner + kUp * kCeiling}},
                                      .switchedLamps = root->descendant(kLampsName),
                                      .spill = {0.3f, 0.36f, 0.5f},
                                      .texelSize = 0.16f});
    // The ship is its own template room.
    zone.RoomIndex = -1;
    zone.TargetRoom = root;
}

Wire setShipLights(const ShipParts& ship, bool isOn) {
    // Keeps its own copy of the root, because `ship` is a reference that may be gone when the wire
    // is run.
    return action<ActionSwitchLights>([root = ship.root, isOn](auto& made) {
        made.lightmaps = root->require<PrefabLightmapData>();
        made.lamps = root->descendant(kLampsName);
        made.isOn = isOn;
    });
}

} // namespace content
