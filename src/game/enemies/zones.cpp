/*
 * Turns trigger contacts into a slower local player or a dead monster. Slowing sets a weight
 * coefficient on the controller; restoring has the inventory set its total weight again.
 */
#include "game/enemies/zones.h"

#include "game/common/health.h"
#include "game/enemies/enemy_base.h"
#include "game/items/inventory.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {

void ActionSlowdownPlayer::onTriggerEnter(Collider&) {
    if (auto* controller = ofLocalPlayer<FP_Controller>(runtime())) controller->SetWeightCoef(slowDownCoef);
}

void ActionSlowdownPlayer::restoreSpeed() const {
    if (auto* inventory = ofLocalPlayer<Inventory>(runtime())) inventory->SetTotalWeight();
}

void SlowDownPlayerInTrigger::onTriggerEnter(Collider& other) {
    if (!isLocalPlayerBody(other)) return;
    // Remembered so that disabling the zone, which may come without an exit, restores the speed
    // only for a player who is inside.
    isInTrigger = true;
    ActionSlowdownPlayer::onTriggerEnter(other);
}

void SlowDownPlayerInTrigger::onTriggerExit(Collider& other) {
    if (!isLocalPlayerBody(other)) return;
    isInTrigger = false;
    restoreSpeed();
}

void SlowDownPlayerInTrigger::onDisable() {
    if (isInTrigger) restoreSpeed();
}

void KillEntitiesTrigger::onTriggerEnter(Collider& other) {
    // The collider may sit on a part of the monster, so the search goes up to the enemy first and
    // then down to its health.
    const auto* monster = other.object().getInParents<EnemyBase>();
    if (!monster || !isServer()) return;
    if (auto* health = monster->object().getInChildren<Health>()) health->Kill();
}

} // namespace game
