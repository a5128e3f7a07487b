/*
 * Sets up a moon's outdoor monsters. One spawner holds both the day's and the night's lists, and
 * they share its spawn points, one for each patch of sand in the landscape; without sands it gets
 * none. The sand worm has a spawner of its own with a limit on attacks.
 */
#include "content/moons/wildlife.h"

#include "content/monsters/outdoor_monsters.h"
#include "content/moons/moon.h"
#include "game/enemies/outdoor_spawner.h"
#include "game/enemies/sand_worm.h"
#include "game/world/day_cycle.h"

namespace content {
namespace {

void addSpawner(const Moon& moon, const Wildlife& wildlife) {
    const Destination& place = moon.destination;
    auto& spawner = place.rules.child("outdoor spawner").add<OutDoorSpawner>();
    spawner.dayCycle = moon.clock.cycle;
    spawner.map = place.map;
    spawner.shipMovingChecker = place.whileMoving.add<ShipMovingChecker>();
    spawner.targetPowerLevel = wildlife.powerBudget;
    spawner.dayTimeEndHour = 16;
    spawner.dayTimeSpawnChance = {{0, 0.9f}, {1, 0.3f}};
    spawner.OutdoorEntitiesSpawnChance = {{0, 0.1f}, {0.6f, wildlife.nightChance}};
    // The day's monsters weigh 3 at most, so that every budget has room for the night's.
    spawner.dayTime = balanced({
        {.Prefab = templates::circuitBees, .MaxSpawnAmount = 1, .SpawnChance = wildlife.bees},
        {.Prefab = templates::locustSwarm, .SpawnInGroups = true, .MaxSpawnAmount = 2},
    });
    spawner.nightTime = balanced({
        {.Prefab = templates::giant, .MaxSpawnAmount = 2, .PowerLevel = 3, .SpawnChance = wildlife.giants},
        {.Prefab = templates::eyelessDog, .SpawnInGroups = true, .MaxSpawnAmount = 4, .PowerLevel = 2},
    });

    constexpr float kSquareInCircle = 0.7f;
    for (const Patch& sand : moon.terrain.landscape().sands) {
        auto& point =
            place.land.child("spawn point", moon.terrain.groundAt(sand.center)).add<EntitySpawnPoint>();
        // A square reaching 0.7 of the radius to each side stays within the round patch: a radius
        // of 20 gives 14, and the corners lie about 19.8 from the centre.
        point.SpawnRange = kSquareInCircle * sand.radius;
        spawner.spawnPoints.push_back(point);
    }
}

} // namespace

void addWildlife(const Moon& moon, const Wildlife& wildlife) {
    addSpawner(moon, wildlife);
    // A count of 0 leaves out the worm's object altogether, while the ordinary spawner is already
    // in place.
    if (wildlife.wormAttacks == 0) return;
    const Builder lair = moon.destination.scene.child("worm spawner");
    lair.add<Identity>();
    auto& worms = lair.add<spawnSandWorm>();
    worms.sandWorm = templates::sandWorm;
    worms.maxAtacksAmount = wildlife.wormAttacks;
}

} // namespace content
