#pragma once

#include "content/kit/builder.h"
#include "content/rooms/finishes.h"
#include "game/world/room.h"

namespace content {

inline constexpr float kCell = GenerationConstants::GRID_SIZE, kStorey = GenerationConstants::GRID_HEIGHT;
inline constexpr float kDoorwayWidth = GenerationConstants::kDoorwayWidth,
                       kDoorwayHeight = GenerationConstants::kDoorwayHeight;
/// From the middle of a cell to the face of its outer walls.
inline constexpr float kInner = kCell / 2 - 0.3f;

/// How a room's shell is finished.
struct Decor {
    Material floor = materials::concrete.tinted(rgb(0x7d7b75));
    Material wall = materials::blockwork(rgb(0xb8b4a4));
    /// The paint on the lower part of the walls, and the line above it.
    Color dado = rgb(0x4d6a60);
    Color stripe = rgb(0x2c3430);
    float height = 4;
    std::string_view footing = surfaces::concrete;
};

class RoomKit;

/// A place and a heading in a room, for a prop to be described around. A prop that stands against a wall has
/// its back at z = 0 and faces -z.
class Spot {
public:
    Spot(const RoomKit& room, const Pose& pose) : room_(room), pose_(pose) {}

    Spot at(Vec3 offset, float yaw = 0) const;
    /// At the foot of the wall on that side, `along` to the right of its middle for somebody who faces it.
    Spot wall(SpawnDirection side, float along, float depth = kInner) const;

    const Spot& shape(const Shape& shape, const Material& material) const;
    /// Seen, and touched as the box around it.
    const Spot& solid(const Shape& shape, const Material& material) const;
    /// Stops players and monsters, and keeps loot and traps at arm's length.
    const Spot& obstacle(Vec3 from, Vec3 to) const;
    /// Only keeps loot and traps off that rectangle of floor.
    const Spot& keepClear(Vec2 from, Vec2 to) const;

    // These three go out with the room's light.
    const Spot& glow(const Shape& shape, const Material& material) const;
    const Spot& light(Vec3 position, Color color, float range, float intensity) const;
    const Spot& hum(Sound loop, const Voicing& voicing) const;

private:
    Shape placed(const Shape& shape) const { return shape.turned(pose_.rotation).at(pose_.position); }

    const RoomKit& room_;
    Pose pose_;
};

/// Builds a room template, and is the `Spot` at its root. Declare the cells first: walls leave out their
/// doorways. Plans are in x and z, and outlines run clockwise when seen from above.
///
/// Whatever never changes is one mesh, on the child "scenery"; each door block has a small one of its own.
class RoomKit : public Spot {
public:
    using Outline = std::vector<Vec2>;

    RoomKit(Builder root, const Decor& decor, std::vector<SpawnPermission> permissions);
    RoomKit(const RoomKit&) = delete;

    /// `index` counts cells and levels from the root's.
    void cell(Vec3 index, const std::vector<SpawnDirection>& openings, int chanceOfDoor = 30);

    /// Floor, walls and ceiling of a convex room; by default it fills the root's cell.
    void shell(const Outline& outline = rectangle(Vec2(-kInner), Vec2(kInner))) const;
    void floor(const Outline& outline, float y, const Material& material) const;
    void ceiling(const Outline& outline, float y) const;
    void walls(const Outline& outline, float y, float height) const;
    /// Unseen ground, such as the ramp over a flight of stairs.
    void tread(const Shape& shape) const { floors_.blocker(shape); }
    /// Unseen walls.
    void barrier(const Shape& shape) const { walls_.blocker(shape); }
    void railing(const std::vector<Vec3>& path) const;

    static Outline rectangle(Vec2 min, Vec2 max) { return {min, {min.x, max.y}, max, {max.x, min.y}}; }

    const Decor decor;
    Room& room;

private:
    friend class Spot;

    Shape wallFace(Vec3 left, Vec3 right, float from, float to) const;
    Ref<Object> doorway(Vec3 cellMiddle, SpawnDirection side);

    Builder root_, scenery_, lit_, floors_, walls_, reserved_;
    std::vector<Vec3> doorways_;
};

} // namespace content
