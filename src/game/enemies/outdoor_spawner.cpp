/*
 * Decides at each change of hour, on the host, whether a monster appears outdoors. A monster named
 * by the room comes first, then the guaranteed hour, then a draw against the curve for day or
 * night. A chosen row goes through delayedSpawn, which takes one from its amount, waits, places
 * the monster and records it. That record feeds the power limit and tells onShipMoving whose
 * agents to disable.
 */
#include "game/enemies/outdoor_spawner.h"

#include "engine/physics/physics.h"
#include "game/sync/network_parenting.h"
#include "game/world/day_cycle.h"

namespace game {

int OutDoorSpawner::currentPowerLevel() const {
    int sum = 0;
    // An entry stays after its monster is gone but adds nothing, which makes room for new spawns.
    for (const auto& [monster, power] : allSpawnedEntities)
        if (monster) sum += power;
    return sum;
}

void OutDoorSpawner::onStartServer() {
    constexpr int kGuaranteedBefore = 20;
    Spawner::onStartServer();
    guaranteedSpawnHour = random().integer(dayTimeEndHour, kGuaranteedBefore);
    shipMovingChecker->OnShipMovingStateChange.connect(*this, &OutDoorSpawner::onShipMoving);
}

void OutDoorSpawner::tryToSpawnEntity(int hour) {
    // While the room names a monster, neither the guaranteed spawn nor the chance draw takes
    // place, at whatever hour.
    for (SpawnTable* table : {&nightTime, &dayTime})
        if (EntitySpawnInfo* desired = namedByRoom(*table)) {
            if (hour == kDesiredEnemyHour) run(delayedSpawn(desired));
            return;
        }
    // Tested before the even hours are dropped, so hour 16 can be the guaranteed one.
    if (hour == guaranteedSpawnHour) return spawn(nightTime);
    if (hour % 2 == 0) return;

    const bool isDay = hour < dayTimeEndHour;
    const auto through = [hour](int StartHour, int EndHour) {
        return fractionBetween(float(StartHour), float(EndHour), float(hour));
    };
    const float chance = isDay ? dayTimeSpawnChance(through(DayCycle::START_HOUR, dayTimeEndHour))
                               : OutdoorEntitiesSpawnChance(through(dayTimeEndHour, DayCycle::END_HOUR));
    if (chance >= random().real()) spawn(isDay ? dayTime : nightTime);
}

void OutDoorSpawner::spawn(SpawnTable& table) {
    EntitySpawnInfo* row = getRandomEntity(table);
    if (!row) return;
    run(delayedSpawn(row));
    // The second member passes the same amount and power checks as the first.
    if (row->SpawnInGroups && random().chance(spawnInGroupChance)) run(delayedSpawn(row));
}

// The row is read again after the wait, so its table must not be resized meanwhile.
Routine OutDoorSpawner::delayedSpawn(EntitySpawnInfo* row) {
    constexpr float kShortestDelay = 2, kLongestDelay = 6;
    if (row->MaxSpawnAmount <= 0 || currentPowerLevel() >= targetPowerLevel) co_return;
    // Before the wait, or a group could take two where only one is left.
    --row->MaxSpawnAmount;
    co_await seconds(random().real(kShortestDelay, kLongestDelay));

    const Vec3 place = getSpawnPosition();
    Object& monster = instantiate(row->Prefab, {place, turnAbout(kUp, float(random().integer(0, 361)))});
    network().spawn(monster);
    if (auto* following = monster.get<NetworkParenting>()) following->SetParent(*map, false);
    allSpawnedEntities.push_back({monster, row->PowerLevel});
}

Vec3 OutDoorSpawner::getSpawnPosition() const {
    constexpr int kTries = 25;
    constexpr float kAbove = 4, kBorderMargin = 0.3f;
    const Ref<EntitySpawnPoint> point = spawnPoints.empty() ? nullptr : random().pick(spawnPoints);
    if (!point) return {};
    const float range = point->SpawnRange;
    for (int i = 0; i < kTries; ++i) {
        // A range of 10 gives a square from -10 to 10 on both axes, with the ray starting 4 above
        // the point.
        const Vec3 offset{random().real(-range, range), kAbove, random().real(-range, range)};
        const auto hit = shared<Physics>().raycast({point->position() + offset, kDown}, INFINITY);
        if (hit && isOpenGround(*this, *hit->collider, hit->point, kBorderMargin)) return hit->point;
    }
    // After 25 failed tries the point itself serves, without the ground test.
    return point->position();
}

void OutDoorSpawner::onShipMoving(bool isMoving) {
    if (!isMoving) return callIfSet(UpdateLinksEvent);
    for (const spawnedEntity& spawned : allSpawnedEntities)
        if (auto* agent = spawned.EntityGameObject ? spawned.EntityGameObject->get<NavAgent>() : nullptr)
            agent->setEnabled(false);
}

} // namespace game
