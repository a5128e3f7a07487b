#pragma once

#include "content/moons/terrain.h"

namespace content {

/// The building over the facility. Its doors are left to the facility.
struct Works {
    /// For what else a moon puts on it. The front wall is at z 0 and faces -z; the hall is `kHall` large.
    Builder body;
    /// Where the doors go: on the floor, against the wall, facing -z.
    Builder entrance;
    Builder roofExit;

    static constexpr Vec3 kHall{22, 11, 16};
};

/// The level ground that the works need at the end of a trail.
Landscape::Clearing worksClearing(Vec3 trailEnd);
/// At the end of the trail, facing the ship.
Works buildWorks(const Terrain& terrain, const std::string& name, Color walls, Color trim);

/// A concrete stairhead for a fire exit; returns the place of its door.
Builder buildBunker(const Terrain& terrain, Vec2 place, float heading);

} // namespace content
