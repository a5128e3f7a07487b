#pragma once

#include "engine/core/curve.h"
#include "game/enemies/spawner.h"

namespace game {

class EntitySpawnPoint : public Component {
public:
    /// Half the side of the square around it in which monsters appear.
    float SpawnRange = 0;
};

/// On an object that is active while the ship moves.
class ShipMovingChecker : public Component {
public:
    Signal<bool> OnShipMovingStateChange;

private:
    void onEnable() override { OnShipMovingStateChange(true); }
    void onDisable() override { OnShipMovingStateChange(false); }
};

/// Brings monsters onto the sand: by chance at the odd hours, and for certain once late in the day.
class OutDoorSpawner : public Spawner {
public:
    /// The first hour of the night.
    int dayTimeEndHour = 14;
    float spawnInGroupChance = 0.3f;
    /// The chance of a spawn as the day, and as the night, runs from 0 to 1.
    Curve dayTimeSpawnChance;
    Curve OutdoorEntitiesSpawnChance;
    std::vector<Ref<EntitySpawnPoint>> spawnPoints;
    /// Runs when the ship stops.
    Ref<Event> UpdateLinksEvent;
    SpawnTable nightTime;
    SpawnTable dayTime;
    Ref<Object> map;
    Ref<ShipMovingChecker> shipMovingChecker;
    /// No spawn begins while the power levels of its monsters add up to this.
    int targetPowerLevel = 1;

    int currentPowerLevel() const;

private:
    struct spawnedEntity {
        Ref<Object> EntityGameObject;
        int PowerLevel;
    };

    void onStartServer() override;
    void tryToSpawnEntity(int hour) override;
    void spawn(SpawnTable& table);
    Routine delayedSpawn(EntitySpawnInfo* row);
    Vec3 getSpawnPosition() const;
    void onShipMoving(bool isMoving);

    std::vector<spawnedEntity> allSpawnedEntities;
    int guaranteedSpawnHour = 0;
};

} // namespace game
