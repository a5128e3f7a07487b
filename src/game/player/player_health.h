#pragma once

#include "engine/ui/image.h"
#include "game/common/health.h"

namespace game {

/// Each phone has one, the local player's.
class PlayerHealth : public Health {
public:
    /// The damage overlay.
    Ref<Image> healthIcon;

private:
    void SpecificHealthEvents() override { healthIcon->color.a = 1 - healthPoints / InitialHealthPoints(); }
};

class ActionDamagePlayer : public PlainAction {
public:
    float damagePoints = 0;
    bool killPlayer = false;

    void StartAction() override;
};

class ActionPlayerHeal : public PlainAction {
public:
    float healPoints = 0;
    bool fullHeal = false;

    void StartAction() override;
};

/// Hurts the local player at a steady rate, from a start until a stop.
class ConstantPlayerDamage : public Component {
public:
    float damagePoints = 0;
    float secondsFreshRate = 0;
    /// Its own trigger volume starts and stops it.
    bool isOnTrigger = false;
    Ref<Event> onDamageEvent;

    void StartConstantDamage();
    void StopConstantDamage() { constantDamageBuffer.stop(); }

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    Routine keepHurting();

    float lastTimeDamaged = 0;
    RoutineSlot constantDamageBuffer{this};
};

/// A trigger volume that hurts the local player while they are in it; by default it kills.
class PlayerDeathTrigger : public Component {
public:
    float damagePoints = 100;
    float secondsFreshRate = 0.5f;

private:
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;

    float lastTimeDamaged = 0;
};

/// Heals the local player and keeps them from harm for as long as its scene is loaded.
class UndamageableScene : public Component {
    void onStart() override { run(protect()); }
    void onDestroy() override;
    Routine protect();

    Ref<PlayerHealth> health;
};

} // namespace game
