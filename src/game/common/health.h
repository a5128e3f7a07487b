#pragma once

#include "game/common/event.h"

namespace game {

/// Hit points. They are not networked: a player's count on that player's phone, a monster's on the host.
class Health : public Component {
public:
    Ref<Event> deathEvent;
    Ref<Event> takeDamageEvent;
    /// Runs once in a life.
    Ref<Event> criticalDamageEvent;
    /// What scene data sets here is also the maximum.
    float healthPoints = 0;
    float criticalDamagePoints = 0;
    bool UndamageAble = false;

    void TakeDamage(float damage);
    void Heal(float points);
    void Raise();
    void Kill() { TakeDamage(initialHealthPoints); }

    bool IsAlive() const { return !isDead; }
    bool BelowCritical() const { return belowCritical; }
    float InitialHealthPoints() const { return initialHealthPoints; }

protected:
    /// After every change that leaves the owner alive.
    virtual void SpecificHealthEvents() {}

private:
    static constexpr float DEATH_THRESHOLD = 0;

    void onCreate() override { initialHealthPoints = healthPoints; }

    float initialHealthPoints = 0;
    bool isDead = false;
    bool belowCritical = false;
};

class EnemyHealth : public Component {};

} // namespace game
