/*
 * Turns descriptions of props and walls into meshes, colliders and lights under a room's root. A
 * Spot holds a pose and writes through its RoomKit into that kit's builders, so it must not
 * outlive the kit. What is seen, what goes dark, what is walked on, what blocks and what keeps
 * floor free each go to a child of their own. Declaring a cell records its doorways, and walls
 * built later cut their gaps from that record.
 */
#include "content/rooms/room_kit.h"

#include "content/kit/fixtures.h"
#include "content/rooms/room_light.h"
#include "game/common/markers.h"

#include <algorithm>

namespace content {
namespace {

constexpr float kHalfDoorway = kDoorwayWidth / 2;

// A clockwise outline gives a face that looks up, which is why the ceiling has to turn it over.
Shape level(const RoomKit::Outline& outline, float y) {
    std::vector<Vec3> points;
    for (const Vec2& point : outline) points.emplace_back(point.x, y, point.y);
    return polygon(points);
}

Shape upright(Vec3 left, Vec3 right, float from, float to) {
    return polygon({left + kUp * from, left + kUp * to, right + kUp * to, right + kUp * from});
}

} // namespace

Spot Spot::at(Vec3 offset, float yaw) const {
    return {room_, {pose_.position + pose_.rotation * offset, pose_.rotation * euler(0, yaw, 0)}};
}

// Turns first and moves second, so both distances are measured in the turned axes. From the root,
// the Right side with `along` = 1 lands at x = kInner, z = -1, with -z looking back into the room.
Spot Spot::wall(SpawnDirection side, float along, float depth) const {
    return at({}, signedAngle(kForward, axisOf(side), kUp)).at({along, 0, depth});
}

const Spot& Spot::shape(const Shape& form, const Material& material) const {
    room_.scenery_.shape(placed(form), material);
    return *this;
}

const Spot& Spot::solid(const Shape& form, const Material& material) const {
    const Bounds bounds = form.bounds();
    return shape(form, material).obstacle(bounds.min, bounds.max);
}

// The collider is the axis-aligned box around the turned slab, so it grows with the turn: 1 by 1
// at 45 degrees blocks about 1.41 by 1.41.
const Spot& Spot::obstacle(Vec3 from, Vec3 to) const {
    // The search for free floor reaches this far down from the level above, and must find nothing there.
    constexpr float kTallest = kStorey - 2.1f;
    constexpr float kArmsLength = 0.5f;
    Bounds bounds = placed(slab(from, to)).bounds();
    bounds.max.y = std::min(bounds.max.y, pose_.position.y + kTallest);
    room_.walls_.add<BoxCollider>(bounds.size(), bounds.center());
    const Vec3 min = glm::min(from, to) - kArmsLength, max = glm::max(from, to) + kArmsLength;
    return keepClear({min.x, min.z}, {max.x, max.z});
}

const Spot& Spot::keepClear(Vec2 from, Vec2 to) const {
    // A lid just below where that search starts, and above a player's eyes.
    constexpr float kLow = 1.96f, kHigh = 1.98f;
    const Bounds lid = placed(slab({from.x, kLow, from.y}, {to.x, kHigh, to.y})).bounds();
    // As a trigger the lid stops nobody; it is only there to be found by the search.
    room_.reserved_.add<BoxCollider>(lid.size(), lid.center()).setTrigger();
    return *this;
}

const Spot& Spot::glow(const Shape& form, const Material& material) const {
    room_.lit_.shape(placed(form), material);
    return *this;
}

const Spot& Spot::light(Vec3 position, Color color, float range, float intensity) const {
    room_.lit_.lamp(at(position).pose_.position, color, range, intensity);
    return *this;
}

const Spot& Spot::hum(Sound loop, const Voicing& voicing) const {
    room_.lit_.child("hum", pose_.position + kUp).soundLoop(loop, voicing);
    return *this;
}

// The base only stores a reference to this kit, whose members are not built yet at that point. No
// cell exists when lightRoom is called either, so it puts off its real work until the root is
// finished.
RoomKit::RoomKit(Builder root, const Decor& decor, std::vector<SpawnPermission> permissions)
    : Spot(*this, {}), decor(decor), room(root.add<Room>()), root_(root), scenery_(root.child("scenery")),
      lit_(root.child("lights")), floors_(root.child("floors").surface(decor.footing)),
      walls_(root.child("walls")), reserved_(root.child("reserved")) {
    root.add<Identity>();
    room.SpawnPermissions = std::move(permissions);
    room.LightCones = lit_;
    floors_.add<DungeonFlorTag>();
    reserved_.add<PlaceHolderTag>();
    lightRoom(root, room);
}

void RoomKit::cell(Vec3 index, const std::vector<SpawnDirection>& openings, int chanceOfDoor) {
    const Vec3 middle = index * Vec3(kCell, kStorey, kCell);
    auto& point = root_.child("cell", middle).add<GridPoint>();
    point.chanceToSpawnDoor = chanceOfDoor;
    for (const SpawnDirection side : openings) point.RoomPlacements.push_back({side, doorway(middle, side)});
    room.gridPoints.emplace_back(point);
}

// Works as if the opening faced +z, then turns the result by yaw. The point it records lies on the
// wall's face at floor level, because walls looks for it on the outline's edges. Returns the block
// that fills the opening.
Ref<Object> RoomKit::doorway(Vec3 cellMiddle, SpawnDirection side) {
    constexpr float kFrame = 0.16f, kFront = kInner - 0.07f, kBack = kCell / 2;
    const float yaw = signedAngle(kForward, axisOf(side), kUp);
    doorways_.push_back(cellMiddle + axisOf(side) * kInner);

    const Shape frame = (slab({kHalfDoorway, 0, kFront}, {kHalfDoorway + kFrame, kDoorwayHeight, kBack})
                             .openTowards(kUp)
                             .openTowards(kDown)
                             .andMirrored() +
                         slab({-kHalfDoorway - kFrame, kDoorwayHeight, kFront},
                              {kHalfDoorway + kFrame, kDoorwayHeight + kFrame, kBack}));
    const Shape sill = level(rectangle({-kHalfDoorway, kInner}, {kHalfDoorway, kBack}), 0);
    // The seen frame drops its face at the cell's edge, while the barrier keeps it. The sill
    // carries the floor on to that edge from kInner, where the default shell ends.
    at(cellMiddle, yaw).shape(frame.openTowards(kForward) + sill, materials::darkSteel);
    barrier(frame.turned({0, yaw, 0}).at(cellMiddle));
    tread(sill.turned({0, yaw, 0}).at(cellMiddle));

    // A doorway that leads nowhere is walled up level with the frame's face, so that it reads as wall and
    // leaves no niche whose corners catch a player.
    constexpr float kFace = kFront - 0.003f, kOuter = kHalfDoorway + kFrame;
    Builder block = root_.child("door block", cellMiddle, {0, yaw, 0});
    block.shape(wallFace({-kOuter, 0, kFace}, {kOuter, 0, kFace}, 0, kDoorwayHeight + kFrame),
                decor.wall.tinted(kWhite));
    block.add<BoxCollider>(Vec3(2 * kOuter, kDoorwayHeight + kFrame, kBack - kFace),
                           Vec3(0, (kDoorwayHeight + kFrame) / 2, (kFace + kBack) / 2));
    return block;
}

void RoomKit::shell(const Outline& outline) const {
    floor(outline, 0, decor.floor);
    walls(outline, 0, decor.height);
    ceiling(outline, decor.height);
}

void RoomKit::floor(const Outline& outline, float y, const Material& material) const {
    shape(level(outline, y), material);
    tread(level(outline, y));
}

void RoomKit::ceiling(const Outline& outline, float y) const {
    const Shape face = level(outline, y).insideOut();
    shape(face, materials::concrete.tinted(rgb(0x6c6a66)));
    barrier(face);
}

// Goes through the bands from the floor up, each starting where the last ended. From 0 to 4 they
// meet at 0.18, 1.25 and 1.36; from 2 to 4 only the wall's own colour is left. The colours sit on
// the shape, so callers pass the material tinted white.
Shape RoomKit::wallFace(Vec3 left, Vec3 right, float from, float to) const {
    const std::pair<float, Color> bands[] = {
        {0.18f, decor.stripe}, {1.25f, decor.dado}, {1.36f, decor.stripe}, {INFINITY, decor.wall.tint}};
    Shape face;
    for (const auto& [top, color] : bands)
        if (top > from) {
            face += upright(left, right, from, std::min(top, to)).tinted(color);
            from = top;
        }
    return face;
}

void RoomKit::walls(const Outline& outline, float y, float height) const {
    const auto panel = [&](Vec3 left, Vec3 right, float from) {
        shape(wallFace(left, right, from, height), decor.wall.tinted(kWhite));
        barrier(upright(left, right, from, height));
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        const Vec3 end{next.x, y, next.y};
        Vec3 start{outline[i].x, y, outline[i].y};
        const Vec3 along = normalized(end - start);

        std::vector<Vec3> gaps = doorways_;
        // Keeps the doorways on this edge: going by way of a point between the ends is no detour,
        // give or take 1 mm. Height counts too, so doorways of another storey drop out.
        std::erase_if(gaps, [&](Vec3 gap) {
            return distance(start, gap) + distance(gap, end) > distance(start, end) + 0.001f;
        });
        // Each panel starts where the last gap ended, so gaps must come in order. On an edge 10
        // long with a doorway 2 wide at its middle, panels run 0 to 4, 4 to 6 above the opening,
        // and 6 to 10.
        std::ranges::sort(gaps, {}, [&](Vec3 gap) { return distance(start, gap); });
        for (const Vec3& gap : gaps) {
            panel(start, gap - along * kHalfDoorway, 0);
            start = gap + along * kHalfDoorway;
            panel(gap - along * kHalfDoorway, start, kDoorwayHeight);
        }
        panel(start, end, 0);
    }
}

void RoomKit::railing(const std::vector<Vec3>& path) const {
    fixtures::railing(scenery_, path);
}

} // namespace content
