/*
 * Builds five furnished rooms, one function each, onto the root it is handed. Each function makes
 * a RoomKit, declares its cell and then raises the shell, and that order matters because the walls
 * leave gaps only for doorways already declared. Furniture is then placed from spots on the floor
 * or at a wall, where z = 0 is the wall's face and negative z points into the room. A shape alone
 * is only seen; solid or obstacle makes it block.
 */
#include "content/rooms/ambience.h"
#include "content/rooms/props.h"
#include "content/rooms/rooms.h"

/// The rooms where people worked, washed and ate.
namespace content {
namespace {
using namespace materials;
using namespace props;
using enum SpawnDirection;
using enum SpawnPermission;

void girders(const RoomKit& room) {
    for (const float z : {-2.1f, 2.1f}) girder(room.at({0, room.decor.height, z}), 2 * kInner);
}

// One obstacle stands in for the basin and its post, ending at 0.97 and leaving the panel above
// out. That panel is two patches 8 mm apart, so the front one does not flicker against its 4 cm
// border.
void washBasin(const Spot& spot) {
    spot.shape(taperedBox({0.4f, 0.3f}, {0.64f, 0.5f}, 0.24f).at({0, 0.85f, -0.25f}), enamel)
        .shape(patch({0.48f, 0.32f}, {}).turned({90, 0, 0}).at({0, 0.975f, -0.28f}), painted(rgb(0x4c4a3c)))
        .shape(standing({0.07f, 0.75f, 0.07f}, {0, 0, -0.15f}) +
                   box({0.04f, 0.04f, 0.2f}).at({0, 1.12f, -0.1f}),
               steel)
        .shape(patch({0.6f, 0.75f}, {0, 1.85f, -0.01f}), darkSteel)
        .shape(patch({0.52f, 0.67f}, {0, 1.85f, -0.018f}), painted(rgb(0x8fa9b4)))
        .obstacle({-0.32f, 0, -0.5f}, {0.32f, 0.97f, 0});
}

// Each stall brings only the partition on its right, 0.7 from its middle, so stalls set 1.4 apart
// share the one between them. The partition blocks; the pipe and the brass box are only seen.
void showerStall(const Spot& spot) {
    spot.solid(standing({0.08f, 2.2f, 1.2f}, {0.7f, 0, -0.6f}), machineGreen)
        .shape(pipe({{0, 1.2f, -0.04f}, {0, 2.5f, -0.04f}, {0, 2.5f, -0.45f}}, 0.025f, 4) +
                   cone(0.13f, 0.03f, 0.1f, 6).at({0, 2.43f, -0.45f}),
               steel)
        .shape(box({0.24f, 0.06f, 0.08f}).at({0, 1.25f, -0.06f}), brass);
    marking(spot.at({0, 0, -0.6f}), {0.4f, 0.4f}, rubber);
}

void vendingMachine(const Spot& spot) {
    spot.solid(standing({1.1f, 2.1f, 0.75f}, {0, 0, -0.38f}), signalRed)
        .shape(patch({0.7f, 1.2f}, {-0.12f, 1.35f, -0.76f}) + patch({0.7f, 0.2f}, {-0.12f, 0.42f, -0.76f}),
               rubber)
        .shape(patch({0.14f, 0.4f}, {0.39f, 1.3f, -0.76f}), steel)
        .light({0, 1.3f, -1.2f}, kColdLight, 2.6f, 0.6f);
    const Color cans[] = {rgb(0xe8b04a), rgb(0x7fc8d8), rgb(0xd8644a), rgb(0x9fd07a)};
    // Shelves hold 4, 3, 4 and 3 cans from the bottom up, and each needs its own entry in the
    // colours above.
    for (int shelf = 0; shelf < 4; ++shelf)
        spot.glow(patch({0.1f, 0.18f}, {-0.36f, 0.92f + 0.29f * float(shelf), -0.77f})
                      .row(4 - shelf % 2, kRight * 0.16f),
                  glowing(cans[shelf]));
}

void messTable(const Spot& spot) {
    table(spot, {2.2f, 0.9f});
    for (const float side : {-1.0f, 1.0f}) {
        bench(spot.at({0, 0, side * 0.8f}), 2.2f);
        spot.at({side * 0.55f, 0.88f, side * 0.18f}, side * 14)
            .shape(standing({0.42f, 0.025f, 0.3f}), oxideRed)
            .shape(lathe({{0.045f, 0}, {0.05f, 0.12f}, {0, 0.11f}}, 5).at({0.3f, 0, 0}), machineBlue);
    }
}

} // namespace

// The empty last argument gives this room no spawn permissions, unlike the other four. Three sides
// have a doorway at their middle, so what stands at those walls is set well aside, and the fan and
// pipes go above 4 m.
void buildEntryHall(Builder& root) {
    RoomKit room(root,
                 {.floor = tiled(rgb(0x807c6c)), .dado = rgb(0x7a4034), .stripe = rgb(0x2e2622), .height = 5},
                 {});
    room.cell({}, {Forward, Left, Right}, 45);
    room.shell();
    girders(room);
    fan(room.wall(Forward, 0).at({0, 4.02f, 0}), 0.75f);
    pipeRun(room.wall(Left, 0).at({0, 4.2f, 0}), 2 * kInner);
    // The grating covers z from -4.1 to -2.5, and the stripes run on from -2.4 to 4, in line with
    // its edges at x = -1.2 and 1.2.
    marking(room.at({0, 0, -3.3f}), {2.4f, 1.6f}, grating);
    for (const float x : {-1.2f, 1.2f}) marking(room.at({x, 0, 0.8f}), {0.1f, 6.4f}, safetyYellow);

    const Spot desk = room.at({2.95f, 0, 2.3f});
    desk.solid(standing({2.55f, 1.1f, 0.6f}), machineGreen)
        .shape(box({2.6f, 0.06f, 0.76f}).at({0, 1.13f, 0}), wood)
        .shape(taperedBox({0.5f, 0.45f}, {0.44f, 0.36f}, 0.4f).at({0.5f, 1.36f, 0}), enamel)
        .glow(plate({0.34f, 0.26f}).turned({6, 0, 0}).at({0.5f, 1.37f, -0.21f}), readout(rgb(0x7af09a)));
    chair(room.at({2.9f, 0, 3.3f}, 20));
    noticeBoard(room.wall(Forward, 2.8f).at({0, 2.1f, 0}));
    lockers(room.wall(Forward, -2.85f), 5, machineBlue);
    bench(room.wall(Left, -2.8f).at({0, 0, -0.3f}), 2);
    dial(room.wall(Left, -2.8f).at({0, 2.6f, 0}), 0.6f);
    fuseBox(room.wall(Right, 2.2f), room.decor.height);
    extinguisher(room.wall(Backward, 2.2f));
    crate(room.at({3.55f, 0, -3.55f}), 1);
    drum(room.at({2.5f, 0, -3.8f}), oxideRed);
    litter(room.at({0.6f, 0, 1.2f}), 2);
    pendantLamp(room.at({0, room.decor.height, 0}), 1.2f, 8.5f);
}

void buildStoreRoom(Builder& root) {
    RoomKit room(root, {.wall = blockwork(rgb(0xa89c84)), .dado = rgb(0x6a6248), .height = 4.2f},
                 {traps, loot});
    room.cell({}, {Backward, Right}, 70);
    room.shell();
    girders(room);
    // The bays land at -1.85, 0.5 and 2.85 with seeds 2, 3 and 4, distinct from the 8 and 9 below.
    // They may cross the middle because this wall has no doorway.
    for (int bay = -1; bay <= 1; ++bay) shelves(room.wall(Forward, 2.35f * float(bay) + 0.5f), 3 + bay);
    shelves(room.wall(Left, 1.6f), 8);
    shelves(room.wall(Left, -0.75f), 9);
    crate(room.at({-3.4f, 0, -3.4f}), 1.3f);
    // Rests on the crate before it, so the height of 1.3 has to follow that crate's size.
    crate(room.at({-3.45f, 1.3f, -3.4f}, 18), 0.85f);
    crate(room.at({-2.15f, 0, -3.65f}, -6), 0.9f);
    drum(room.at({3.75f, 0, -3.75f}), oxideRed);
    drum(room.at({3.0f, 0, -3.8f}), machineBlue);
    drum(room.at({3.8f, 0, -3.0f}), safetyYellow);
    hazardBorder(room.at({3.3f, 0, -3.3f}), {1.6f, 1.6f});
    vent(room.wall(Right, -2.2f).at({0, 3.1f, 0}));
    pendantLamp(room.at({0, room.decor.height, 0.4f}), 0.7f, 8);
}

void buildControlRoom(Builder& root) {
    RoomKit room(root,
                 {.floor = tiled(rgb(0x5c6a70)),
                  .wall = panelled(rgb(0xa8b0b0)),
                  .dado = rgb(0x46586a),
                  .height = 3.7f},
                 {traps, loot});
    room.cell({}, {Backward, Left, Right}, 70);
    room.shell();
    // Desks -1 and 1 get amber screens, the others green. The remainder of -1 is -1, which still
    // counts as true.
    for (int desk = -2; desk <= 2; ++desk)
        console(room.wall(Forward, 1.45f * float(desk)), desk % 2 ? rgb(0xffb84a) : rgb(0x6cf0a0));

    const Spot chart = room.wall(Forward, 0).at({0, 2.7f, -0.02f});
    chart.shape(patch({5.6f, 1.4f}, {}), rubber);
    Random random(5);
    // One upright link per line joins it to a neighbour: at x = -1.5 the lowest to the middle, at
    // 0 the middle to the top, at 1.5 the top to the middle. Links stand 2 mm proud of the lines,
    // so the overlap does not flicker.
    for (int line = -1; line <= 1; ++line) {
        const Spot track = chart.at({0, 0.4f * float(line), -0.01f});
        track.shape(patch({5, 0.04f}, {}) +
                        patch({0.04f, 0.4f}, {1.5f * float(line), line > 0 ? -0.2f : 0.2f, -0.002f}),
                    enamel);
        // Lamps are 0.9 apart before a shift of up to 0.3, so neighbours stay at least 0.6 apart.
        // The last sits at 2.4 at most, inside the line's half length of 2.5.
        for (int lamp = 0; lamp < 6; ++lamp)
            track.glow(patch({0.13f, 0.13f}, {0.9f * float(lamp) - 2.4f + random.real(0, 0.3f), 0, -0.01f}),
                       random.chance(0.3f) ? redGlow : greenGlow);
    }
    chart.light({0, -1, -1.4f}, rgb(0x7af0b0), 4.5f, 0.55f)
        .hum(sounds::mainsHumLoop, {.range = 9, .volume = 0.25f, .pitch = 2});

    chair(room.at({-1.6f, 0, 2.7f}, 160));
    chair(room.at({1.7f, 0, 2.5f}, 235));
    filingCabinets(room.wall(Backward, 2.8f), 4);
    table(room.at({3.1f, 0, -3.6f}), {2, 1});
    litter(room.at({-2, 0, -2.2f}), 3);
    noticeBoard(room.wall(Right, 2.8f).at({0, 2, 0}));
    tubeLamp(room.at({0, room.decor.height, -0.8f}), kColdLight, 8);
}

void buildWashRoom(Builder& root) {
    RoomKit room(
        root,
        {.floor = tiled(rgb(0x788480)), .wall = tiled(rgb(0xcfd6cc)), .dado = rgb(0x5c9490), .height = 3.6f},
        {traps, loot});
    room.cell({}, {Backward, Left}, 70);
    room.shell();
    // Stalls stand at -3.5, -2.1 and -0.7, so the last partition falls at 0, and the basins begin
    // beyond it at 1.
    for (int stall = 0; stall < 3; ++stall) showerStall(room.wall(Forward, 1.4f * float(stall) - 3.5f));
    for (int basin = 0; basin < 3; ++basin) washBasin(room.wall(Forward, 1.05f * float(basin) + 1));
    lockers(room.wall(Right, 1), 11, painted(rgb(0xb07a3c)));
    // For somebody facing the Right wall, 1 to the right is z = -1, so the turned bench runs along
    // the lockers, level with their spot.
    bench(room.at({2.1f, 0, -1}, 90), 3);
    lockers(room.wall(Backward, 2.9f), 4, machineBlue);
    pipeRun(room.wall(Forward, 0).at({0, 3.3f, 0}), 2 * kInner);
    marking(room.at({-0.6f, 0, 1}), {0.7f, 0.7f}, grating);
    room.at({-2, 0, 3}).hum(sounds::dripLoop, {.range = 12, .volume = 0.6f});
    tubeLamp(room.at({0, room.decor.height, 0.7f}), kColdLight, 8.5f);
}

void buildCanteen(Builder& root) {
    RoomKit room(root,
                 {.floor = tiled(rgb(0x8c6c54)),
                  .wall = blockwork(rgb(0xcfc29c)),
                  .dado = rgb(0x6f8450),
                  .height = 3.8f},
                 {traps, loot});
    room.cell({}, {Backward, Forward, Left}, 50);
    room.shell();
    girders(room);
    messTable(room.at({-3.1f, 0, 2.9f}));
    messTable(room.at({-3.1f, 0, -2.9f}));

    // The counter takes the one side without a doorway. Its top is at 1, where the pots' profiles
    // start. The duct rises 0.9 from 2.9 to meet the ceiling at 3.8, so a new room height needs a
    // change here too.
    const Spot counter = room.wall(Right, 0.9f);
    counter.solid(standing({5, 1, 0.9f}, {0, 0, -0.45f}), steel)
        .shape(patch({0.9f, 0.7f}, {-2, 0.5f, -0.91f}).row(5, kRight), machineGreen)
        .shape(taperedBox({3, 1}, {1.2f, 0.5f}, 0.6f).at({0, 2.6f, -0.5f}) +
                   standing({0.6f, 0.9f, 0.4f}, {0, 2.9f, -0.5f}),
               steel)
        .shape(lathe({{0.24f, 1}, {0.24f, 1.34f}, {0, 1.4f}}, 8).at({-0.7f, 0, -0.45f}).row(2, kRight * 0.7f),
               copper)
        .shape(lathe({{0.18f, 1}, {0.18f, 1.6f}, {0, 1.7f}}, 8).at({1.9f, 0, -0.4f}), enamel)
        .shape(standing({0.45f, 0.2f, 0.32f}, {-1.9f, 1, -0.5f}), oxideRed);
    vendingMachine(room.wall(Forward, 2.5f));
    noticeBoard(room.wall(Left, 2.8f).at({0, 2.1f, 0}));
    dial(room.wall(Forward, -2.6f).at({0, 2.6f, 0}), 0.55f);
    pendantLamp(room.at({0, room.decor.height, 0}), 0.5f, 7.5f);
}

} // namespace content
