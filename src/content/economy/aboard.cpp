/*
 * Sets up the ship's side of the economy: quota, saving, shop terminal, boards, light switch and
 * door power. addEconomy puts the bookkeeping components on one object and links them. It then
 * builds the boards, whose texts are stored back in those components, and finishes with the day
 * sequences and the door meter. Boards and meter share addDisplay for their look.
 */
#include "content/economy/economy.h"
#include "content/economy/parts.h"
#include "content/kit/fixtures.h"
#include "content/kit/sounds.h"
#include "content/kit/theme.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "content/ship/lights.h"
#include "game/economy/destination_board.h"
#include "game/economy/door_power.h"
#include "game/economy/quota.h"
#include "game/economy/save_game.h"
#include "game/economy/shop.h"
#include "game/economy/sold_bodies.h"
#include "game/items/registry.h"
#include "game/sync/late_join.h"
#include "game/world/ship_visit.h"

namespace content {
namespace {
using namespace hull;

constexpr Vec3 kFacingTheCabin{0, 180, 0};

void addBoards(Builder ship, quota& cycle, DisplayLocationDestination& destination) {
    constexpr Vec2 kSize{1.36f, 0.8f};
    // A display is 1.44 wide with its rim, so a stride of 1.48 leaves a gap of 0.04 between
    // neighbours.
    constexpr float kStride = 1.48f;
    const Builder row = ship.child("boards", {0, 2.84f, kHalfLength - 0.3f}, {-16, 0, 0});
    cycle.quotaTMP = addDisplay(row.child("quota board", kRight * -kStride), kSize, "Quota", theme::amber);
    cycle.deadlineTMP =
        addDisplay(row.child("days board", kRight * kStride), kSize, "Deadline", theme::amber);
    WorldText& status = addDisplay(row.child("status board"), kSize, {}, theme::good);
    status.lineHeight = 1.05f;
    // The box grows from 0.736 to about 0.85, slightly taller than the 0.8 face.
    status.box.y *= 1.15f; // its first line is empty, and its last all but
    destination.destinationStatus = status;
}

// With no visit in the scene the ship counts as not landed, so the door does not drain.
bool isLanded(Runtime& runtime) {
    const auto* visit = runtime.find<ShipVisit>();
    return visit && visit->isLanded();
}

/// Only a door that is held shut on the ground drains the meter; in flight it is latched.
void addPowerMeter(const ShipDoor& door) {
    const Builder meter =
        door.frame.child("power meter", {-1.75f, 2.12f, kWall / 2 + 0.08f}, kFacingTheCabin);
    auto& power = meter.add<ShipDoorController>();
    power.powerMeterText = addDisplay(meter, {0.62f, 0.4f}, "Door power", theme::good);
    // Opening is decided by the host alone, which then opens the door for everyone, while the
    // recharge below is a local event.
    power.openDoor = meter.event(ifHost({runEvent(door.openForAll)}));
    power.localOpenDoor = meter.event(rechargeShipDoor());
    meter.extend(door.opens, {rechargeShipDoor()});
    // The landing test belongs to the closing event, so it is made when the door closes and not
    // when the meter is built.
    meter.extend(door.closes, {when(isLanded, {call(power, &ShipDoorController::constantPowerLevelChange,
                                                    ShipDoorController::kDrain)})});
}

SyncEventStateOnConnection& addLightSwitch(const ShipParts& ship) {
    const Builder plate =
        ship.root.child("switch plate", {1.65f, 1.45f, 0.03f - kHalfLength}, kFacingTheCabin);
    plate.shape(box({0.24f, 0.34f, 0.06f}), materials::safetyYellow);
    // It glows, to be found in the dark.
    const auto addRocker = [&](float tilt) {
        const Builder rocker = plate.child("rocker", {0, 0, -0.04f}, {tilt, 0, 0});
        return rocker.shape(box({0.1f, 0.18f, 0.05f}), materials::warmGlow);
    };
    const Builder up = addRocker(18), down = addRocker(-18).hidden();

    auto& lights = plate.add<SyncEventStateOnConnection>();
    // The starting state must agree with the rockers above: on, with the upper one shown and the
    // lower one hidden.
    lights.IsActive = true;
    lights.localActive = plate.event(setShipLights(ship, true), show(up), hide(down));
    lights.localInactive = plate.event(setShipLights(ship, false), hide(up), show(down));
    // Using the switch only asks for the opposite of the current state. The lamps and rockers
    // follow from the local events: from on, SyncState(false) leads to localInactive, which turns
    // the lights off and shows the lower rocker.
    plate.child("light switch")
        .handle({0.34f, 0.44f, 0.2f})
        .usable("Light switch", {inHostOrder({playSound(sounds::switchFlip, {.range = 10}),
                                              call([&lights] { lights.SyncState(!lights.IsActive); })})});
    return lights;
}

} // namespace

WorldText& addDisplay(Builder display, Vec2 size, const std::string& captionKey, Color color) {
    // Seen from the front the layers lie at -0.07 for the case, -0.074 for the glowing face and
    // -0.08 for the text. The small steps keep them from flickering through each other.
    constexpr float kRim = 0.08f, kDepth = 0.14f, kFace = -kDepth / 2 - 0.004f, kInk = kFace - 0.006f;
    display.shape(box({size + kRim, kDepth}), materials::darkSteel);
    display.shape(plate(size).at(kForward * kFace), materials::glowing(color.shaded(0.07f)));

    // The caption takes the top 30 percent. On a face 0.8 high that is 0.24, so the reading moves
    // down by 0.12 and gets a box of 0.56 * 0.92, about 0.52 high. Without a caption the reading
    // is centred and uses the whole face.
    const float captionHeight = captionKey.empty() ? 0 : 0.3f * size.y;
    auto& text = display.child("reading", {0, -captionHeight / 2, kInk}).add<WorldText>();
    text.box = Vec2{size.x, size.y - captionHeight} * 0.92f;
    text.size = text.box.y * 0.7f;
    text.wraps = false;
    text.color = color;
    text.typeface = Typeface::Bold;
    if (!captionKey.empty())
        fixtures::lettering(display.child("caption", {0, (size.y - captionHeight) / 2 - 0.02f, kInk}),
                            captionKey, {text.box.x, captionHeight}, color.shaded(0.7f));
    return text;
}

// The door controller is looked up each time the wire fires, so the wire can be made before the
// meter exists. If none is found, nothing happens.
Wire rechargeShipDoor() {
    constexpr int kRecharge = 6;
    return [](Builder& holder) -> Component& {
        return call([&runtime = holder->runtime()] {
            if (auto* power = runtime.find<ShipDoorController>()) power->constantPowerLevelChange(kRecharge);
        })(holder);
    };
}

void addEconomy(const ShipParts& ship) {
    const Builder books = ship.root.child("books");
    auto& cycle = books.add<quota>();
    auto& save = books.add<SaveLoadGameFile>();
    save.quota = cycle;
    // Quota and save game share one terminal.
    save.terminalShop = cycle.terminalShop = addTerminal(ship);
    save.displayDestination = books.add<DisplayLocationDestination>();
    save.ragdollPriceLimiter = books.add<RagdollPriceLimiter>();
    // The item registry must already be somewhere under the ship's root.
    save.allSpawnableItems = ship.root->getInChildren<AllSpawnableItems>();
    save.syncEvents = {addLightSwitch(ship)};

    // The boards write into the destination display, so it has to be created above first.
    addBoards(ship.root, cycle, *save.displayDestination);
    addDaySequences(ship, cycle);
    addPowerMeter(ship.door);
}

} // namespace content
