#include "content/monsters/indoor.h"

#include "game/enemies/jester.h"
#include "game/world/day_cycle.h"
#include "game/world/facility_generator.h"

namespace content {
namespace {
using namespace templates;

EntitySpawnInfo row(Template monster, int chance, int most = 1) {
    return {.Prefab = monster, .MaxSpawnAmount = most, .SpawnChance = chance};
}

} // namespace

// There is never a second spider: every web would wake the first. A row without a chance is for the rooms
// that are named after its monster.

IndoorPlan indoorPlans::mild() {
    return {2,
            {row(jester, 0), row(coilHead, 0), row(bunkerSpider, 25), row(blob, 30), row(snareFlea, 45, 2)}};
}

IndoorPlan indoorPlans::infested() {
    return {3,
            {row(jester, 5), row(coilHead, 10), row(bunkerSpider, 30), row(blob, 20), row(snareFlea, 35, 3)}};
}

IndoorPlan indoorPlans::haunted() {
    return {
        4,
        {row(jester, 22), row(coilHead, 26, 2), row(bunkerSpider, 22), row(blob, 12), row(snareFlea, 18, 2)},
        15};
}

void addIndoorSpawner(Builder scene, FacilityGenerator& facility, DayCycle& clock, const IndoorPlan& plan) {
    const Builder place = scene.child("indoor spawner", facility.position());
    place.add<Identity>();
    auto& spawner = place.add<IndoorSpawner>();
    spawner.maxAmountToSpawn = plan.mostSpawnHours + 1;
    spawner.entities = balanced(plan.table);
    spawner.facilityGenerator = facility;
    spawner.dayCycle = clock;

    if (plan.spentJesterChance == 0) return;
    // Once the facility stands.
    const Builder omen = scene.child("omen", facility.position()).hidden();
    auto& figure = omen.add<SpawnJester>();
    figure.chanceToSpawn = plan.spentJesterChance;
    figure.jester = spentJester;
    clock.OnHourChanged.connect(figure, [&omen = omen.object()](int hour) {
        if (hour > DayCycle::START_HOUR) omen.setActive(true);
    });
}

} // namespace content
