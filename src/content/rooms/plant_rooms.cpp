/*
 * Builds the larger machine rooms: workshop, boiler room, turbine hall and apparatus room. Each
 * builder declares the cells it covers with their openings, puts one shell around them, and then
 * places machines and props from spots such as `middle` or a wall. The helpers at the top build
 * the big machines around a spot on the floor, the workbench from the foot of a wall. Many
 * positions depend on sizes inside those helpers and in the props, so a change to one part often
 * has to be followed by its neighbours.
 */
#include "content/rooms/ambience.h"
#include "content/rooms/props.h"
#include "content/rooms/rooms.h"
#include "content/tools/tools.h"

/// The rooms of the machines.
namespace content {
namespace {
using namespace materials;
using namespace props;
using enum SpawnDirection;
using enum SpawnPermission;

/// A `lathe` profile whose axis is z.
Shape lying(const std::vector<Vec2>& profile, float height) {
    // The quarter turn lays the lathe's axis from y onto z, so a profile point reads as radius,
    // then place along z.
    return lathe(profile, 12).turned({90, 0, 0}).at(kUp * height);
}

/// Its fire door faces -z.
void boiler(const Spot& spot, float ceiling) {
    constexpr float kAxis = 1.45f, kFront = -1.25f;
    // The profile has no cap at its far end, z = 1.2, so the back must stand against a wall. The
    // chimney starts at 2.4, inside the shell, whose top is at 1.45 + 1.1 = 2.55. The glowing
    // strips lie 0.01 in front of the fire door.
    spot.solid(lying({{0, kFront}, {0.95f, kFront}, {1.1f, -1.05f}, {1.1f, 1.2f}}, kAxis),
               rustedSteel.tinted(rgb(0x8890a0)))
        .solid(standing({1.9f, 0.6f, 2.2f}), concrete)
        .shape(lying({{1.13f, -0.7f}, {1.13f, -0.55f}}, kAxis).row(2, kForward * 1.2f) +
                   lathe({{0.32f, 2.4f}, {0.32f, ceiling}}, 8).at({0, 0, 0.4f}) +
                   box({0.9f, 0.6f, 0.1f}).at({0, 1.1f, kFront - 0.05f}),
               darkSteel)
        .glow(patch({0.08f, 0.36f}, {-0.3f, 1.1f, kFront - 0.11f}).row(5, kRight * 0.15f),
              glowing(rgb(0xff7a24)))
        .light({0, 1.1f, kFront - 0.7f}, rgb(0xff8040), 4, 0.6f);
    dial(spot.at({0, 1.9f, kFront}), 0.4f);
}

/// Its shaft runs along z.
void turbine(const Spot& spot, float ceiling) {
    // Height of the shaft. Both casings, the shaft between them and the dial on the front end
    // share it, so they stay in line.
    constexpr float kAxis = 1.6f;
    // One casing ends at z = -0.3 and the other begins at 0.5; the brass shaft fills that gap. The
    // outlet pipe starts at 2.5, inside the second casing, whose top is at 1.6 + 1.15 = 2.75, so
    // no gap shows at the joint.
    spot.solid(standing({2.8f, 0.55f, 7.4f}), concrete)
        .solid(lying({{0, -3.4f}, {0.7f, -3.4f}, {1.25f, -2.9f}, {1.25f, -0.6f}, {0.5f, -0.3f}, {0, -0.3f}},
                     kAxis),
               machineGreen)
        .solid(lying({{0, 0.5f}, {0.7f, 0.5f}, {1.15f, 2.6f}, {1.15f, 3.2f}, {0, 3.5f}}, kAxis), enamel)
        .shape(lying({{0.22f, -0.3f}, {0.22f, 0.5f}}, kAxis), brass)
        .shape(lying({{1.25f, -2.6f}, {1.33f, -2.5f}, {1.25f, -2.4f}}, kAxis).row(3, kForward * 0.75f),
               darkSteel)
        .shape(standing({1.2f, 0.8f, 1.6f}, {0, 0.55f, 0.5f}), darkSteel)
        .shape(pipe({{0, 2.5f, 2.8f}, {0, 3.5f, 2.8f}, {0, 4.1f, 3.4f}, {0, ceiling, 3.4f}}, 0.3f, 8),
               oxideRed)
        .hum(sounds::turbineLoop, {.range = 20, .volume = 0.45f});
    dial(spot.at({0, kAxis, -3.4f}), 0.6f);
    // Leaves 0.3 of floor between the 2.8 by 7.4 base and the line on each side.
    hazardBorder(spot, {3.4f, 8});
}

// Expects a spot at the foot of a wall and builds towards -z. The seed settles the sizes of the
// tools, so benches with different seeds look different and each stays the same from build to
// build.
void workbench(const Spot& spot, int seed) {
    spot.solid(standing({2.6f, 0.9f, 0.8f}, {0, 0, -0.4f}), machineBlue)
        .shape(box({2.7f, 0.08f, 0.9f}).at({0, 0.94f, -0.45f}), wood)
        .shape(patch({0.7f, 0.2f}, {-0.82f, 0.2f, -0.81f}).row(3, kUp * 0.26f).row(3, kRight * 0.82f) +
                   standing({0.2f, 0.2f, 0.36f}, {1, 0.98f, -0.75f}),
               steel)
        .shape(standing({0.55f, 0.24f, 0.26f}, {-0.6f, 0.98f, -0.35f}), signalRed)
        .shape(patch({2.4f, 1.1f}, {0, 1.8f, -0.02f}), cardboard);
    Random random(seed);
    for (int hook = -3; hook <= 3; ++hook) {
        // Tools hang from 2.15 downwards. The longest, 0.75, ends at 1.4 and so stays on the
        // board, which reaches down to 1.25.
        const float length = random.real(0.3f, 0.75f), x = 0.31f * float(hook);
        spot.shape(patch({0.045f, length}, {x, 2.15f - length / 2, -0.03f}) +
                       patch({random.real(0.1f, 0.22f), 0.09f}, {x, 2.18f, -0.035f}),
                   rubber);
    }
}

/// A belt along z that runs through a press.
void pressLine(const Spot& spot) {
    constexpr float kLength = 5.4f;
    // The press stands on two posts whose inner faces are at 0.6 on either side, so the belt's
    // bed, 0.55 to each side, passes between them. Five plates lie on the belt from z = -2.2 to
    // 2.2.
    spot.solid(standing({1.1f, 0.8f, kLength}), machineGreen)
        .shape(standing({0.9f, 0.06f, kLength + 0.1f}, kUp * 0.8f), rubber)
        .solid(standing({0.4f, 2.5f, 1}, {0.8f, 0, 0}).andMirrored(), machineGreen)
        .shape(bevelledBox({2.2f, 0.9f, 1.3f}, 0.1f).at({0, 2.9f, 0}), safetyYellow)
        .shape(lathe({{0.22f, 1.8f}, {0.22f, 2.5f}}, 8) +
                   standing({0.6f, 0.08f, 0.5f}, {0, 0.86f, -2.2f}).row(5, kForward * 1.1f),
               steel)
        .shape(box({1, 0.3f, 0.8f}).at({0, 1.7f, 0}), hazardStripes);
    dial(spot.at({0, 2.9f, -0.65f}), 0.45f);
    hazardBorder(spot, {2.5f, kLength + 0.6f});
}

} // namespace

void buildWorkshop(Builder& root) {
    RoomKit room(root, {.wall = blockwork(rgb(0xb0b4ac)), .dado = rgb(0x9a6230), .height = 4.6f},
                 {traps, loot});
    // Two cells in a row along z. The openings are given per cell, but the shell is one rectangle
    // around both, so no wall divides them.
    room.cell({0, 0, 0}, {Backward, Left}, 50);
    room.cell({0, 0, 1}, {Forward, Left, Right}, 50);
    room.shell(RoomKit::rectangle(Vec2(-kInner), {kInner, kCell + kInner}));

    // `middle` lies between the cells and `far` in the second one. From `middle`, only the Left
    // and Right walls are at their usual distance; the Forward wall has to be reached from `far`.
    const Spot middle = room.at({0, 0, kCell / 2}), far = room.at({0, 0, kCell});
    pressLine(middle);
    workbench(room.wall(Right, 2), 1);
    workbench(room.wall(Right, -1.2f), 2);
    workbench(middle.wall(Left, 0), 3);
    switchgear(middle.wall(Right, -0.5f), 2);
    lockers(far.wall(Forward, -2.85f), 5, machineGreen);
    drum(far.at({3.7f, 0, 3.7f}), safetyYellow);
    crate(far.at({2.6f, 0, 3.6f}), 1.1f);
    pipeRun(middle.wall(Left, 0).at({0, 3.9f, 0}), kCell + 2 * kInner);
    // Girders go at half of `z`, 1.8 from the middle, and lamps at 3.6, so that no lamp hangs
    // inside a girder.
    for (const float z : {-3.6f, 3.6f}) {
        girder(middle.at({0, room.decor.height, z / 2}), 2 * kInner);
        tubeLamp(middle.at({0, room.decor.height, z}), kWarmLight, 8.5f);
    }
}

void buildBoilerRoom(Builder& root) {
    RoomKit room(root,
                 {.floor = treadPlate,
                  .wall = blockwork(rgb(0x9c6a54)),
                  .dado = rgb(0x4a4440),
                  .height = 4.8f,
                  .footing = surfaces::metal},
                 {traps, loot});
    room.cell({}, {Backward, Left, Right}, 50);
    room.shell();
    // The boilers' open backs, 1.2 behind their middle, land exactly on the Forward wall. They
    // stand 2.6 apart, and with rings of radius 1.13 that leaves a gap of 0.34.
    for (const float x : {-2.5f, 0.1f}) boiler(room.at({x, 0, kInner - 1.2f}), room.decor.height);
    room.keepClear({-kInner, 1.8f}, {kInner, kInner});
    tank(room.at({3, 0, 3.2f}), 0.95f, 3.4f, machineGreen);
    // In the corner, turned so that its dial looks towards the middle of the room.
    tank(room.at({-3.3f, 0, -3.3f}, 225), 0.7f, 2.8f, steel);
    // Pipes join tanks and boilers at a height of 4. They start 0.1 below the tanks' tops of 3.4
    // and 2.8 and end at 2.5, just inside the boilers' shells, so that no open end shows. Moving a
    // tank or boiler means moving its points here.
    room.shape(
        pipe({{3, 3.3f, 3.2f}, {3, 4, 3.2f}, {3, 4, 2.3f}, {-2.5f, 4, 2.3f}, {-2.5f, 2.5f, 2.3f}}, 0.13f) +
            rod({0.1f, 4, 2.3f}, {0.1f, 2.5f, 2.3f}, 0.13f) +
            pipe({{-3.3f, 2.7f, -3.3f}, {-3.3f, 4, -3.3f}, {-3.3f, 4, 2.3f}, {-2.5f, 4, 2.3f}}, 0.1f),
        copper);
    valve(room.at({0.1f, 3.1f, 2.2f}));
    pipeRun(room.wall(Right, 0).at({0, 4, 0}), 2 * kInner);
    drum(room.at({3.7f, 0, -3.7f}), rubber);
    extinguisher(room.wall(Backward, -2.2f));
    room.at({-1, 0, 2}).hum(sounds::steamLoop, {.range = 14, .volume = 0.6f, .pitch = 0.6f});
    pendantLamp(room.at({0.4f, room.decor.height, -0.9f}), 1.1f, 7);
}

void buildTurbineHall(Builder& root) {
    // `kHalf` is the distance from the centre of the four cells to an outer wall. Each `wall` call
    // on `middle` below has to pass it, as the usual distance fits a single cell only.
    constexpr float kHeight = 5.3f, kHalf = kInner + kCell / 2;
    RoomKit room(root, {.dado = rgb(0x3f6470), .stripe = rgb(0xb08a28), .height = kHeight}, {traps, loot});
    // Four cells in a square. Each lists openings only on its outer sides, because the inner sides
    // are part of the hall.
    room.cell({0, 0, 0}, {Backward, Left}, 40);
    room.cell({1, 0, 0}, {Right}, 40);
    room.cell({0, 0, 1}, {Left}, 40);
    room.cell({1, 0, 1}, {Forward}, 40);
    room.shell(RoomKit::rectangle(Vec2(-kInner), Vec2(kCell + kInner)));

    const Spot middle = room.at({kCell / 2, 0, kCell / 2});
    for (const float side : {-1.0f, 1.0f}) {
        // The bases reach 1.4 from their middles at 2.1, which leaves an aisle 1.4 wide between
        // the two turbines.
        turbine(middle.at({side * 2.1f, 0, 0}), kHeight);
        middle.keepClear({-1, -4}, {1, 4});
        girder(middle.at({side * 6.2f, kHeight, 0}, 90), 2 * kHalf);
        // Stops 0.35 below the ceiling, where the girder's underside is.
        pillar(middle.at({side * 6.2f, 0, 0}), kHeight - 0.35f);
        for (const float z : {-4.6f, 4.6f}) pendantLamp(middle.at({side * 4.2f, kHeight, z}), 0.9f, 8.5f);
        fan(middle.wall(side < 0 ? Left : Right, 0, kHalf).at({0, 3.3f, 0}), 1.2f);
    }
    // An overhead crane. Its beam reaches 6.4 each way, so its ends lie under the girders at 6.2,
    // and its top at 4.95 meets their underside.
    middle.at({0, kHeight - 0.6f, -2})
        .shape(box({12.8f, 0.5f, 0.45f}), safetyYellow)
        .shape(box({0.8f, 0.45f, 0.7f}).at({0, -0.4f, 0}) + box({0.04f, 1, 0.04f}).at({0, -1.1f, 0}) +
                   torus(0.16f, 0.08f, 6).turned({90, 0, 0}).at({0, -1.75f, 0}),
               darkSteel);
    switchgear(middle.wall(Forward, -4, kHalf), 6);
    pipeRun(middle.wall(Forward, 0, kHalf).at({0, 4.2f, 0}), 2 * kHalf);
    pipeRun(middle.wall(Backward, 0, kHalf).at({0, 4.2f, 0}), 2 * kHalf);
    console(middle.wall(Backward, -1, kHalf), rgb(0xffb84a));
    shelves(middle.wall(Backward, -4.5f, kHalf), 12);
    crate(middle.at({7.9f, 0, 7.9f}), 1.3f);
    crate(middle.at({8.1f, 0, 6.6f}, 10), 0.9f);
    drum(middle.at({8.2f, 0, -8.2f}), oxideRed);
    drum(middle.at({-8.2f, 0, 8.2f}), machineBlue);
}

void buildApparatusRoom(Builder& root) {
    // The recess in the machine and the socket object are both placed by `kSocketHeight`; change
    // the height here and they move together.
    constexpr float kHeight = 5, kChamfer = 2.4f, kSocketHeight = 1.45f;
    constexpr Color kCharge = rgb(0xffc850);
    RoomKit room(root,
                 {.floor = treadPlate,
                  .wall = panelled(rgb(0x7c8490)),
                  .dado = rgb(0x3a3e48),
                  .stripe = rgb(0xc09a28),
                  .height = kHeight,
                  .footing = surfaces::metal},
                 {traps});
    room.room.chanceToNotHaveLight = -1;
    room.cell({}, {Backward, Left, Right}, 100);
    // A square with its two Forward corners cut off. The corners run in the same direction as the
    // outlines that `passages` makes.
    room.shell({{-kInner, -kInner},
                {-kInner, kChamfer},
                {-kChamfer, kInner},
                {kChamfer, kInner},
                {kInner, kChamfer},
                {kInner, -kInner}});

    const Spot core = room.wall(Forward, 0);
    // The flat panels on the front lie at -1.11 and -1.12, each 0.01 ahead of the one behind, so
    // that they do not flicker. Clamps and shelves are measured from the socket's height: 0.48 and
    // 0.62 above and below it.
    core.solid(standing({2.6f, 3.2f, 1.1f}, {0, 0, -0.55f}), darkSteel)
        .shape(taperedBox({2.6f, 1.1f}, {1.2f, 0.7f}, 0.7f).at({0, 3.55f, -0.55f}), safetyYellow)
        .shape(patch({1.3f, 1.7f}, {0, kSocketHeight, -1.11f}), hazardStripes)
        .shape(patch({0.9f, 1.3f}, {0, kSocketHeight, -1.12f}), rubber)
        .shape(cone(0.3f, 0.2f, 0.2f, 8).at({0, kSocketHeight - 0.48f, -1.36f}) +
                   cone(0.2f, 0.3f, 0.2f, 8).at({0, kSocketHeight + 0.48f, -1.36f}),
               copper)
        .shape(box({0.7f, 0.1f, 0.6f}).at({0, kSocketHeight - 0.62f, -1.4f}).row(2, kUp * 1.24f), steel)
        .shape(lathe({{0.14f, 3.8f}, {0.14f, kHeight}}, 6).at({-0.36f, 0, -0.5f}).row(3, kRight * 0.36f),
               rubber)
        .glow(patch({0.14f, 0.14f}, {0.98f, 0.7f, -1.11f}).row(8, kUp * 0.24f).andMirrored(),
              glowing(kCharge))
        .light({0, 1.8f, -2.2f}, kCharge, 6.5f, 1.1f)
        .hum(sounds::mainsHumLoop, {.range = 22, .volume = 0.8f});
    props::voltageSign(core.at({0, 2.75f, -1.1f}));
    hazardBorder(core.at({0, 0, -1.9f}), {2.6f, 1.3f});
    // The same place as the copper clamps, which stand 1.36 in front of the Forward wall. It is a
    // child object of its own, apart from the room's shapes.
    addApparatus(root.child("apparatus socket", {0, kSocketHeight, kInner - 1.36f}));

    for (const float side : {-1.0f, 1.0f}) {
        // The cable's points are relative to its coil, so `side` and `z` are taken off again: from
        // x = 3.1 it goes back 2.3, and `3.5f - z` always leads to z = 3.5. All four cables thus
        // end at the machine, 0.8 to either side.
        for (const float z : {-1.9f, 1.9f})
            room.at({side * 3.1f, 0, z})
                .solid(standing({1.1f, 0.9f, 1.1f}), machineBlue)
                .solid(lathe({{0.3f, 0.9f}, {0.3f, 2.7f}, {0.42f, 2.9f}, {0, 3.2f}}, 8), steel)
                .shape(lathe({{0.3f, 1.1f}, {0.52f, 1.16f}, {0.3f, 1.36f}}, 8).row(3, kUp * 0.52f), copper)
                .shape(pipe({{0, 3.1f, 0},
                             {-side * 1.1f, 2.9f, (3.5f - z) * 0.5f},
                             {-side * 2.3f, 3.4f, 3.5f - z}},
                            0.05f, 4),
                       rubber);
        // Three bays are 2.4 wide, so these run from 1.6 to 4.0 on each side and leave the opening
        // between them free.
        switchgear(room.wall(Backward, side * 2.8f), 3);
    }
    tubeLamp(room.at({0, kHeight, -1.6f}), kColdLight, 6.5f);
}

} // namespace content
