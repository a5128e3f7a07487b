#pragma once

#include "content/kit/builder.h"
#include "engine/render/environment.h"
#include "game/world/facility_generator.h"

namespace content {

/// How large, how dangerous and how rich a moon's facility is.
struct FacilityPlan {
    /// Both bounds are included.
    struct Count {
        int min = 0;
        int max = 0;
    };

    int rooms = 15;
    Count mines, turrets, mimics;
    Count loot;
    /// Drawn evenly: list a template twice to make it twice as likely.
    std::vector<Template> lootTable;
};

/// Empty objects on the map, each at the foot of a wall and facing -z, away from it. The doors are built on
/// them, flat against the wall: the entrance takes 2.8 m by 3.5 m, and a fire exit 2.2 m by 2.8 m. Players
/// who come out need level ground for 2 m in front.
struct FacilityDoors {
    Builder mainEntrance;
    std::vector<Builder> fireExits;
};

/// The entry room's place. The facility does not move with the map.
inline constexpr Vec3 kFacilityOrigin{0, -1000, 0};

/// Puts a facility, its air and its outdoor doors into a moon's scene.
FacilityGenerator& addFacility(Builder scene, Environment& environment, const FacilityPlan& plan,
                               const FacilityDoors& doors);

/// What a facility's generator spawns, apart from the loot.
std::vector<Template> facilityTemplates();

} // namespace content
