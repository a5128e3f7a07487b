#pragma once

#include "engine/render/particle_system.h"
#include "game/enemies/enemy_base.h"

namespace game {

class InventoryItem;

/// An electric swarm that guards its hive. Its watch volume is the sphere collider on its own object.
class CircuitBees : public EnemyBase {
public:
    static constexpr int kIdle = 0, kChase = 1, kFrenzy = 2;

    struct BeesParticesConfig {
        float BoidsNoiseStrenght = 0;
        /// Of the force field.
        float BeesLocalHeight = 0;
        bool Collision = false;
        Ref<Event> OnSetUp;
    };

    BeesParticesConfig idle, chase, frenzy;
    Ref<ParticleSystem> bees;
    /// The sparks, whose trails show a zap.
    Ref<ParticleSystem> circuitBees;
    Ref<ForceField> forceField;
    Material zapMaterial;
    Template hivePrefab;
    Ref<Object> zapLight;
    /// Moved onto the hive when the bees settle.
    Ref<Object> hiveCollider;
    /// Between these two distances from a hive that lies still, the bees turn home.
    float distanceToReact = 20;
    float minDistanceToCameBack = 10;
    float viewDistance = 34;

    Synced<Ref<Object>> hive{this};
    Synced<int> behaviorState{this, kIdle, &CircuitBees::onStateChange};

    /// On the phone of the player who is stung.
    void OnPlayerHit();
    /// On the host: bees that have lost their hive take this one.
    void OnNewHiveSpawned(InventoryItem& newHive);

private:
    static constexpr float interval = 0.2f;

    void onStartServer() override;
    void onStartClient() override;
    void onStep() override;
    void onTriggerStay(Collider& other) override;

    void guard(InventoryItem& newHive);
    void onHiveCarringStatusChanged();
    /// It exists, and nobody carries it.
    bool isHiveAtRest() const;
    float distanceToHive() const { return distanceTo(hive->position()); }
    template <class T>
    bool CanSeeTarget(Vec3 target) const;
    bool canSeeHive() const;

    void SetState(Routine behavior);
    void setIdleState() { SetState(idleBehavior()); }
    void setChasingState(Object& player) { SetState(chasingPlayerBehavior(player)); }
    void setFrenzyState() { SetState(frenzyBehavior()); }
    Routine chasingPlayerBehavior(Ref<Object> targetPlayer);
    Routine frenzyBehavior();
    Routine idleBehavior();

    void onStateChange(int before, int state);
    void SetUpSystems(const BeesParticesConfig& preset);
    void zapUnlessDone(NetId ignoreId);
    void zap();
    Routine zaping(bool repeats);
    void showZap(bool state);

    Ref<InventoryItem> hiveItem;
    Ref<Collider> agroTrigger;
    /// When the watch volume last failed to see somebody.
    float lastTimeCalled = 0;
    RoutineSlot constantZaping{this};
    RoutineSlot behaviorCoroutine{this};

    ClientCall<NetId> RpcZap{this, &CircuitBees::zapUnlessDone};
    Command<NetId> CmdZap{this, Sender::AnyClient, &CircuitBees::RpcZap};
};

/// Offers its item to the bees, so that they find a hive again that has been replaced by a fresh copy.
class BeeHive : public Networked {
public:
    Ref<InventoryItem> item;
    float initDelay = 1;

private:
    void onStartServer() override;
};

} // namespace game
