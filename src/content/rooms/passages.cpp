/*
 * Builds the narrow rooms that link the others: corridor, corner, junction and crossing. Each
 * builder makes a `RoomKit`, lets `passages` lay floor, ceiling, walls and ribs for its openings,
 * and then hangs props on the result. The hub size given to `passages` must also be used to place
 * props on the hub's own walls, while props along an arm use `kHalfWidth`.
 */
#include "content/rooms/ambience.h"
#include "content/rooms/props.h"
#include "content/rooms/rooms.h"

#include <algorithm>

namespace content {
namespace {
using namespace materials;
using namespace props;
using enum SpawnDirection;
using enum SpawnPermission;

constexpr float kHalfWidth = 1.8f, kHeight = 3.6f;

/// A steel frame across a passage that runs along z.
void rib(const Spot& spot) {
    // The posts are 0.14 wide and the beam 0.2 deep, both taken from inside the passage. The faces
    // that touch wall, floor or ceiling are left open, as nobody can see them.
    constexpr float kPost = kHalfWidth - 0.14f, kBeam = kHeight - 0.2f;
    const Shape post =
        slab({kPost, 0, -0.1f}, {kHalfWidth, kBeam, 0.1f}).openTowards(kRight).openTowards(kDown);
    const Shape haunch = prism({{kPost, kBeam - 0.55f}, {kPost, kBeam}, {kPost - 0.55f, kBeam}}, 0.12f);
    spot.shape((post.openTowards(kUp) + haunch).andMirrored() +
                   slab({-kHalfWidth, kBeam, -0.1f}, {kHalfWidth, kHeight, 0.1f}).openTowards(kUp),
               darkSteel);
}

/// A hub that reaches `hub` from the cell's middle, with an arm to each opening.
void passages(RoomKit& room, const std::vector<SpawnDirection>& openings, float hub) {
    room.cell({}, openings, 22);
    // `middle` outlines the hub alone, for its floor and ceiling; `all` outlines hub and open arms
    // together, for the walls.
    RoomKit::Outline middle, all;
    // The order matters: going round the sides one after another lets both outlines grow as a
    // single loop that does not cross itself.
    for (const SpawnDirection side : {Forward, Right, Backward, Left}) {
        const Vec2 out{axisOf(side).x, axisOf(side).z}, across = Vec2(out.y, -out.x) * kHalfWidth;
        // Four corners, from the hub out along one side and back along the other. With a hub of
        // 1.8, Forward ends at (1.8, 1.8), which is exactly where Right begins.
        const RoomKit::Outline arm{out * hub - across, out * kInner - across, out * kInner + across,
                                   out * hub + across};
        const bool isOpen = std::ranges::count(openings, side) > 0;
        // Without a hub to speak of, this arm ends where the next begins.
        const auto end = hub > kHalfWidth ? arm.end() : arm.end() - 1;
        // A closed side adds only its corners on the hub, so a straight wall joins them. With a
        // hub larger than `kHalfWidth`, the step from one side to the next becomes a slanted wall:
        // (1.8, 3.3) to (3.3, 1.8) in the crossing.
        middle.push_back(arm.front());
        all.insert(all.end(), arm.begin(), arm.begin() + (isOpen ? 3 : 1));
        for (RoomKit::Outline* outline : {&middle, &all}) outline->insert(outline->end(), arm.end() - 1, end);
        if (!isOpen) continue;
        room.floor(arm, 0, room.decor.floor);
        room.ceiling(arm, kHeight);
        // The rib is 0.2 thick, so 0.12 puts its near face 0.02 past the edge of the hub.
        rib(room.wall(side, 0, hub + 0.12f));
    }
    room.floor(middle, 0, room.decor.floor);
    room.ceiling(middle, kHeight);
    room.walls(all, 0, kHeight);
}

} // namespace

void buildCorridor(Builder& root) {
    RoomKit room(root, {}, {traps, loot});
    passages(room, {Forward, Backward}, kHalfWidth);
    pipeRun(room.wall(Right, 0, kHalfWidth).at({0, 2.75f, 0}), 2 * kInner);
    marking(room, {0.9f, 2 * kInner}, grating);
    room.shape(box({0.5f, 0.08f, 2 * kInner}).at({-0.85f, kHeight - 0.24f, 0}), grating);
    fuseBox(room.wall(Left, -0.6f, kHalfWidth), kHeight);
    extinguisher(room.wall(Left, 0.8f, kHalfWidth));
    vent(room.wall(Right, 0, kHalfWidth).at({0, 0.62f, 0}));
    vent(room.wall(Left, 3, kHalfWidth).at({0, 2.6f, 0}));
    drum(room.at({1.38f, 0, 2.7f}), machineBlue);
    litter(room.at({-0.7f, 0, -2.4f}), 1);
    // The tube is long in x, so it is turned by 90 to run along the corridor.
    tubeLamp(room.at({0, kHeight, 0}, 90));
}

void buildCorner(Builder& root) {
    // Forward is closed, so its wall stands at `kHub` and the risers 0.3 in front of it.
    constexpr float kHub = 2.4f, kRiser = kHub - 0.3f;
    RoomKit room(root, {.dado = rgb(0x8a5a38), .stripe = rgb(0x38291f)}, {traps, loot});
    passages(room, {Backward, Right}, kHub);
    for (const float x : {-1.0f, -0.2f, 0.6f}) {
        const Spot riser = room.at({x, 0, kRiser});
        // Each pipe climbs, bends towards the room and leaves through the ceiling. One plain box
        // stops players; its front at -0.35 is where the valve's wheel sits, 0.2 ahead of the
        // pipe's 0.15 radius.
        riser
            .shape(pipe({{0, 0, 0}, {0, 2.9f, 0}, {0, 3.3f, -0.4f}, {0, 3.3f, -1.5f}, {0, kHeight, -1.8f}},
                        0.15f),
                   x < -0.5f ? machineGreen : oxideRed)
            .obstacle({-0.22f, 0, -0.35f}, {0.22f, kHeight, 0.3f})
            .shape(cylinder(0.22f, 0.3f, 6).at({0, 1.4f, 0}), darkSteel);
        // The left two risers get a valve and the right one a dial.
        x < 0 ? valve(riser.at({0, 1.4f, -0.15f})) : dial(riser.at({0, 1.4f, -0.2f}), 0.36f);
    }
    fan(room.wall(Left, 0, kHub).at({0, 2.35f, 0}), 0.7f);
    crate(room.at({-1.85f, 0, -1}, 8), 0.85f);
    marking(room.at({-0.2f, 0, 1.3f}), {2.4f, 0.6f}, grating);
    room.hum(sounds::steamLoop, {.range = 9, .volume = 0.35f});
    pendantLamp(room.at({0.3f, kHeight, -0.5f}), 0.45f, 6.5f);
}

void buildJunction(Builder& root) {
    constexpr float kHub = 2.3f;
    RoomKit room(root, {.dado = rgb(0x4c5c78), .stripe = rgb(0x23293a)}, {traps, loot});
    passages(room, {Backward, Left, Right}, kHub);
    const Spot gear = room.wall(Forward, 0, kHub);
    switchgear(gear, 4);
    // Seven cables, 0.4 apart from -1.2 to 1.2, rise from the cabinet's top at 2.2 to the ceiling.
    gear.shape(standing({0.09f, kHeight - 2.2f, 0.09f}, {-1.2f, 2.2f, -0.1f}).row(7, kRight * 0.4f), rubber)
        .hum(sounds::mainsHumLoop, {.range = 9, .volume = 0.4f});
    marking(gear.at({0, 0, -1.1f}), {3.2f, 0.22f}, hazardStripes);
    // Needs its namespace: `materials` has a `voltageSign` too, and the bare name would be
    // ambiguous here.
    props::voltageSign(gear.at({0, 2.6f, -0.16f}));
    room.shape(box({2 * kInner, 0.08f, 0.5f}).at({0, kHeight - 0.24f, 0.8f}), grating);
    // Left is open, so this is a side wall of another arm: 3.3 along lies beyond the hub's 2.3.
    extinguisher(room.wall(Left, -3.3f, kHalfWidth));
    vent(room.wall(Backward, 3.3f, kHalfWidth).at({0, 2.4f, 0}));
    tubeLamp(room.at({0, kHeight, -0.3f}), kColdLight);
}

void buildCrossing(Builder& root) {
    // The distance from the middle to a slanted wall. That wall runs from (1.8, 3.3) to (3.3,
    // 1.8), so its centre is (2.55, 2.55), which is 3.61 away.
    constexpr float kHub = 3.3f, kChamfer = (kHub + kHalfWidth) * 0.7071f;
    RoomKit room(root, {.dado = rgb(0x9a7c30), .stripe = rgb(0x2a2722)}, {traps, loot});
    passages(room, {Forward, Backward, Left, Right}, kHub);
    marking(room, {2.2f, 2.2f}, grating);
    hazardBorder(room, {2.4f, 2.4f});
    // Turns about the cell's middle first and then steps forward, so that odd multiples of 45
    // degrees land on the four slanted walls, facing them.
    const auto chamfer = [&](float yaw) { return room.at({}, yaw).at({0, 0, kChamfer}); };
    fan(chamfer(45).at({0, 2.3f, 0}), 0.7f);
    noticeBoard(chamfer(-45).at({0, 1.95f, 0}));
    cagedLamp(chamfer(-45).at({0, 2.9f, 0}), kRedLight, 3.2f);
    fuseBox(chamfer(135), kHeight);
    extinguisher(chamfer(-135));
    vent(chamfer(-135).at({0, 2.7f, 0}));
    room.shape(torus(1.5f, 0.3f, 8).at({0, kHeight - 0.1f, 0}), oxideRed);
    pendantLamp(room.at({0, kHeight, 0}), 0.45f, 7);
}

} // namespace content
