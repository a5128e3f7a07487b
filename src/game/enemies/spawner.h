#pragma once

#include "game/enemies/enemy_base.h"

namespace game {

class DayCycle;
class FacilityGenerator;

struct EntitySpawnInfo {
    /// A room of this name, in any case, gets this monster and no other.
    Template Prefab;
    bool SpawnInGroups = false;
    /// How many more may be spawned in this scene.
    int MaxSpawnAmount = 0;
    int PowerLevel = 1;
    /// In per cent.
    int SpawnChance = 50;
};

using SpawnTable = std::vector<EntitySpawnInfo>;

/// Makes the chances add up to 100: what goes beyond is cut, and the last row gets what is missing.
SpawnTable balanced(SpawnTable table);

/// Brings monsters by the hour, on the host, unless it is disabled.
class Spawner : public Networked {
public:
    Ref<DayCycle> dayCycle;

protected:
    /// When the monster that the room is named after appears.
    static constexpr int kDesiredEnemyHour = 9;

    /// An override calls it too.
    void onStartServer() override;
    virtual void tryToSpawnEntity(int hour) = 0;

    // Both may find no row.
    EntitySpawnInfo* getRandomEntity(SpawnTable& table) const;
    EntitySpawnInfo* namedByRoom(SpawnTable& table) const;
};

class IndoorSpawner : public Spawner {
public:
    /// There are fewer spawn hours than this, but at least one.
    int maxAmountToSpawn = 2;
    SpawnTable entities;
    Ref<FacilityGenerator> facilityGenerator;

private:
    void onStartServer() override;
    void tryToSpawnEntity(int hour) override;
    void Spawn(EntitySpawnInfo* row);
    Vec3 getSpawnPosition() const;

    std::vector<int> spawnableHours;
    Players ActivePlayers;
};

} // namespace game
