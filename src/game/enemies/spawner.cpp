/*
 * Turns the changes of the hour into spawn attempts and supplies the weighted draw and the room
 * name lookup that spawners share. The indoor spawner draws its hours once, at the start, and
 * spawns one monster at each of them. A monster named by the room replaces those hours with a
 * single fixed one.
 */
#include "game/enemies/spawner.h"

#include "game/common/constants.h"
#include "game/world/day_cycle.h"
#include "game/world/facility_generator.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr int kWhole = 100;

} // namespace

SpawnTable balanced(SpawnTable table) {
    int left = kWhole;
    for (EntitySpawnInfo& row : table) {
        // Chances of 50, 70 and 20 become 50, 50 and 0; 30 and 20 become 30 and 70.
        row.SpawnChance = std::min(row.SpawnChance, left);
        left -= row.SpawnChance;
    }
    if (!table.empty()) table.back().SpawnChance += left;
    return table;
}

void Spawner::onStartServer() {
    dayCycle->OnHourChanged.connect(*this, [this](int hour) {
        if (isEnabled()) guarded([&] { tryToSpawnEntity(hour); });
    });
}

EntitySpawnInfo* Spawner::getRandomEntity(SpawnTable& table) const {
    int draw = random().integer(0, kWhole);
    for (EntitySpawnInfo& row : table)
        if ((draw -= row.SpawnChance) < 0) return &row;
    return nullptr;
}

EntitySpawnInfo* Spawner::namedByRoom(SpawnTable& table) const {
    std::string name = stored().text(Constants::RoomNamePlayerPrefsKey);
    // Only the stored name is lowered, so a prefab is found only if its own name is in lower case.
    // The cast is needed because tolower is undefined for negative values.
    for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    for (EntitySpawnInfo& row : table)
        if (row.Prefab.name == name) return &row;
    return nullptr;
}

void IndoorSpawner::onStartServer() {
    constexpr int kFirstHour = 9, kEndHour = 22;
    // The same hour may be drawn twice, and then still brings one monster.
    for (int count = random().integer(1, maxAmountToSpawn); count > 0; --count)
        spawnableHours.push_back(random().integer(kFirstHour, kEndHour));
    ActivePlayers = everyPlayer(runtime());
    // Connects to the clock last, when the hours and players are ready.
    Spawner::onStartServer();
}

void IndoorSpawner::tryToSpawnEntity(int hour) {
    if (EntitySpawnInfo* desired = namedByRoom(entities)) {
        if (hour == kDesiredEnemyHour) Spawn(desired);
    } else if (std::ranges::count(spawnableHours, hour) > 0) {
        Spawn(getRandomEntity(entities));
    }
}

void IndoorSpawner::Spawn(EntitySpawnInfo* row) {
    // A used-up row is not drawn again, so that hour passes without a monster.
    if (!row || row->MaxSpawnAmount <= 0) return;
    --row->MaxSpawnAmount;
    network().spawn(instantiate(row->Prefab, {getSpawnPosition(), {}}));
}

Vec3 IndoorSpawner::getSpawnPosition() const {
    constexpr int kTries = 15;
    constexpr float kLeastDistance = 35;
    Vec3 point;
    for (int i = 0; i < kTries; ++i) {
        point = facilityGenerator->GetRandomeGridPointPosition();
        const Object* player = closestOf(ActivePlayers, position());
        if (distance(point, player ? player->position() : Vec3()) > kLeastDistance) break;
    }
    // If all 15 tries fail the distance test, the last point is used anyway.
    return point;
}

} // namespace game
