/*
 * Runs a turret as routines on the host: lookingForTarget sweeps the gun until TurretTrigger
 * reports a player, then RotateToTarget follows that player while atackPlayers winds up and fires.
 * stopAtack ends both and starts the sweep again. The routines steer by writing gunYRotation,
 * whose hook turns the gun; damage is applied on the phone that owns the player.
 */
#include "game/world/turret.h"

#include "engine/physics/physics.h"
#include "game/common/health.h"

#include <algorithm>

namespace game {
namespace {

/// Along the shorter way.
float blendAngles(float from, float to, float t) {
    // From 350 to 10 the difference of -340 becomes 20, so halfway is 360, not 180.
    return from + std::remainder(to - from, 360.0f) * clamp01(t);
}

} // namespace

void TurretBehavior::StartAtack(Object& player) {
    if (isInAtackState || !canSeePlayer(player)) return;
    targetPlayer = player;
    isInAtackState = true;
    stopRoutines();
    run(RotateToTarget());
    run(atackPlayers());
}

void TurretBehavior::stopAtack() {
    // Must come before the new sweep starts, or that would be stopped as well.
    stopRoutines();
    callIfSet(stopAtackEvent);
    run(lookingForTarget());
    isInAtackState = false;
}

Routine TurretBehavior::lookingForTarget() {
    constexpr float kLongestPause = 0.12f;
    co_await seconds(random().real(0, kLongestPause));
    for (float side = angleLimit;; side = -side) co_await RotateToAngle(side, -side, lookingForTargetTime);
}

Routine TurretBehavior::RotateToAngle(float from, float to, float duration) {
    const int steps = std::max(int(duration * stepsPerSecond), 1);
    // Enters the sweep where the gun already points. With 60 steps from 50 to -50 and the gun at
    // 0, it starts at step 30, so the gun neither jumps nor changes speed.
    const int resumed = int(std::nearbyint(fractionBetween(from, to, gunYRotation) * float(steps)));
    for (int step = resumed; step <= steps; ++step) {
        gunYRotation = blendAngles(from, to, float(step) / float(steps));
        co_await seconds(duration / float(steps));
    }
}

// With the defaults there are 100 steps of 0.05 seconds: the first ten swing from the start angle
// to the target, the rest stay on it. A gun that reaches angleLimit stays there, and one whose
// target is gone holds still, but the time runs on, and its end also ends the firing.
Routine TurretBehavior::RotateToTarget() {
    constexpr float kApproachSteps = 10;
    const int steps = std::max(int(followPlayerTime * stepsPerSecond), 1);
    const float startAngle = gunYRotation;
    bool isPinned = false;
    for (int step = 0; step <= steps; ++step) {
        co_await seconds(followPlayerTime / float(steps));
        if (isPinned || !targetPlayer) continue;
        const float bearing = bearingOfTarget(), approach = float(step) / kApproachSteps;
        gunYRotation = clamp(approach < 1 ? blendAngles(startAngle, bearing, approach) : bearing, -angleLimit,
                             angleLimit);
        isPinned = std::abs(gunYRotation) == angleLimit;
    }
    stopAtack();
}

float TurretBehavior::bearingOfTarget() {
    targetRotation->setRotation(lookAlong(targetPlayer->position() - targetRotation->position()));
    return eulerAngles(targetRotation->localRotation()).y;
}

Routine TurretBehavior::atackPlayers() {
    std::vector<Ref<CharacterController>> players;
    for (CharacterController* player : findAll<CharacterController>()) players.emplace_back(player);
    callIfSet(preparingToAtackEvent);
    co_await seconds(timeBeforeAtack);

    // The wide angleLimit decides whether to fire, but volleys hit only within damageAngle: a
    // player 40 degrees off lets the attack go on without being hurt.
    if (std::ranges::none_of(players,
                             [this](const auto& player) { return canDamagePlayer(player, angleLimit); }))
        co_return stopAtack();
    callIfSet(startAtackEvent);
    // Has no exit of its own; RotateToTarget ends it through stopAtack.
    for (;;) {
        for (const Ref<CharacterController>& player : players)
            if (canDamagePlayer(player, damageAngle))
                CmdDamagePlayer(*player->object().getInParents<Identity>());
        co_await seconds(checkPlayerFreshrate);
    }
}

bool TurretBehavior::canSeePlayer(const Object& player) const {
    const auto hit =
        shared<Physics>().raycast({gun->position(), player.position() - gun->position()}, seeDistance);
    // Any player who is hit first will do, so one who stands behind another counts as seen.
    return hit && hit->object().get<CharacterController>();
}

bool TurretBehavior::canDamagePlayer(const Ref<CharacterController>& player, float angle) const {
    return player && angleBetween(gun->forward(), player->position() - gun->position()) <= angle &&
           canSeePlayer(player->object());
}

void TurretBehavior::CmdDamagePlayer(Identity& player) {
    if (player.owner()) TargetRpcDamage(*player.owner(), player.object());
}

void TurretBehavior::hurt(Ref<Object> player) {
    if (auto* health = player ? player->getInChildren<Health>() : nullptr) health->TakeDamage(damage);
}

void TurretTrigger::onStartClient() {
    if (!isServer()) object().destroy();
}

void TurretTrigger::onTriggerEnter(Collider& other) {
    if (isServer() && other.object().get<CharacterController>()) turret->StartAtack(other.object());
}

} // namespace game
