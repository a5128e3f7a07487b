/*
 * Hurts, heals or shields the local player's health. Each of the two damage sources keeps the time
 * of its last hit, so that leaving and coming back cannot draw more than one hit from it in
 * `secondsFreshRate`.
 */
#include "game/player/player_health.h"

#include "game/player/controller.h"

namespace game {

void ActionDamagePlayer::StartAction() {
    if (auto* health = find<PlayerHealth>(Inactive::Include))
        killPlayer ? health->Kill() : health->TakeDamage(damagePoints);
}

void ActionPlayerHeal::StartAction() {
    if (auto* health = find<PlayerHealth>(Inactive::Include))
        health->Heal(fullHeal ? health->InitialHealthPoints() : healPoints);
}

void ConstantPlayerDamage::StartConstantDamage() {
    if (!constantDamageBuffer.isRunning()) constantDamageBuffer.run(keepHurting());
}

void ConstantPlayerDamage::onTriggerEnter(Collider& other) {
    if (isOnTrigger && isLocalPlayerBody(other)) StartConstantDamage();
}

void ConstantPlayerDamage::onTriggerExit(Collider& other) {
    if (isOnTrigger && isLocalPlayerBody(other)) StopConstantDamage();
}

// A restart first waits out the rest of the last interval: with a rate of 1 s, a return 0.3 s
// after a hit is hurt 0.7 s later. From then on the hit comes before the wait, until the player
// dies or is gone.
Routine ConstantPlayerDamage::keepHurting() {
    while (now() - lastTimeDamaged < secondsFreshRate) co_await nextFrame();
    for (const Ref playerHealth = find<PlayerHealth>(); playerHealth && playerHealth->IsAlive();) {
        lastTimeDamaged = now();
        playerHealth->TakeDamage(damagePoints);
        callIfSet(onDamageEvent);
        co_await seconds(secondsFreshRate);
    }
}

void PlayerDeathTrigger::onTriggerStay(Collider& other) {
    if (!isLocalPlayerBody(other) || now() - lastTimeDamaged < secondsFreshRate) return;
    auto* playerHealth = find<PlayerHealth>(Inactive::Include);
    if (!playerHealth || !playerHealth->IsAlive()) return;
    lastTimeDamaged = now();
    playerHealth->TakeDamage(damagePoints);
}

void UndamageableScene::onDestroy() {
    if (health) health->UndamageAble = false;
}

Routine UndamageableScene::protect() {
    constexpr float kSearchInterval = 0.5f;
    while (!(health = find<PlayerHealth>(Inactive::Include))) co_await seconds(kSearchInterval);
    // `health` stays set after this, so that `onDestroy` can take the protection off again.
    health->Heal(health->InitialHealthPoints());
    health->UndamageAble = true;
}

} // namespace game
