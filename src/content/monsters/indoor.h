#pragma once

#include "content/kit/builder.h"
#include "game/enemies/spawner.h"

namespace content {

namespace templates {
extern const Template jester, coilHead, blob, snareFlea, bunkerSpider, sheetWeb, larderWeb;
/// A jester that has run down. It is a figure and no more.
extern const Template spentJester;
} // namespace templates

/// What lives in a moon's facility.
struct IndoorPlan {
    /// Monsters come at one to this many hours of the day.
    int mostSpawnHours = 1;
    SpawnTable table;
    /// In per cent, for each player.
    float spentJesterChance = 0;
};

namespace indoorPlans {
IndoorPlan mild();
IndoorPlan infested();
IndoorPlan haunted();
} // namespace indoorPlans

void addIndoorSpawner(Builder scene, FacilityGenerator& facility, DayCycle& clock, const IndoorPlan& plan);

} // namespace content
