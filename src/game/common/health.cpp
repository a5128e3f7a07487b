/*
 * Keeps hit points between zero and the starting value, and runs the events for hurt, critical and
 * death.
 */
#include "game/common/health.h"

#include <algorithm>

namespace game {

void Health::TakeDamage(float damage) {
    if (damage < 0 || isDead || UndamageAble) return;
    healthPoints -= damage;
    if (healthPoints <= DEATH_THRESHOLD) {
        // Dead first, so that a death action which hurts again cannot kill twice.
        isDead = true;
        healthPoints = 0;
        // A fatal hit runs the death event alone, without those for hurt or critical.
        return callIfSet(deathEvent);
    }
    callIfSet(takeDamageEvent);
    // The flag stays set through healing until `Raise`. With a limit of 30, falling to 25, healing
    // to 50 and falling to 20 runs the event once.
    if (healthPoints < criticalDamagePoints && !std::exchange(belowCritical, true))
        callIfSet(criticalDamageEvent);
    SpecificHealthEvents();
}

void Health::Heal(float points) {
    if (points < 0 || isDead) return;
    healthPoints = std::min(healthPoints + points, initialHealthPoints);
    SpecificHealthEvents();
}

void Health::Raise() {
    isDead = belowCritical = false;
    healthPoints = initialHealthPoints;
    SpecificHealthEvents();
}

} // namespace game
