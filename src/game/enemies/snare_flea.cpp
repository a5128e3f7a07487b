/*
 * Takes the flea through fleeing, nesting, chasing and riding. The host keeps the first three in
 * one slot, behavior, so that starting one replaces another. Fleeing ends in the hunt animation,
 * whose events measure the ceiling and start the climb, and the nest then arms the trigger. The
 * phone of a player who comes near either grabs or asks the host for a chase. A grab sets
 * targetPlayer, whose hook starts the ride on each peer; clearing it ends the ride and sends the
 * flea fleeing again.
 */
#include "game/enemies/snare_flea.h"

#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/crew/network_chat.h"
#include "game/enemies/web_line.h"
#include "game/player/controller.h"
#include "game/player/player_health.h"
#include "game/sync/player_anchors.h"

namespace game {

void SnareFlea::onStartServer() {
    FacilityEnemyBase::onStartServer();
    runFromPlayers();
}

void SnareFlea::runFromPlayers() {
    if (isDead) return;
    // Attack tests this, so a fleeing flea cannot grab.
    isHunting = false;
    behavior.run(runAwayFromPlayers());
}

Routine SnareFlea::runAwayFromPlayers() {
    constexpr float kFlight = 22, kSafeDistance = 12, kLongest = 15, kInterval = 0.5f;
    co_await nextFrame();
    networkAnimator->SetTrigger("walk");
    Vec3 hideout = GetPositionAwayFromPlayers(kFlight);
    setDestination(hideout);
    for (const float start = now(); now() - start < kLongest;) {
        co_await seconds(kInterval);
        // A hideout counts once it is reached with the closest player at least 12 away. With
        // somebody at 8 it picks another, until 15 seconds have passed.
        if (distanceTo(hideout) >= PrecisionDistance) continue;
        if (distanceToClosestPlayer() >= kSafeDistance) break;
        setDestination(hideout = GetPositionAwayFromPlayers(kFlight));
    }
    StopMoving();
    networkAnimator->SetTrigger("hunt");
}

std::optional<Vec3> SnareFlea::surfaceFromBody(Vec3 direction) const {
    constexpr float kClearance = 0.5f, kReach = 100;
    // Starts half a unit up, so that a downward ray from a body lying on the floor does not begin
    // in the surface.
    const auto hit = shared<Physics>().raycast({body->position() + kUp * kClearance, direction}, kReach,
                                               {webShootMask, Triggers::Ignore});
    return hit ? std::optional(hit->point) : std::nullopt;
}

void SnareFlea::ShootWeb() {
    const auto ceiling = surfaceFromBody(kUp);
    // Without a ceiling the last measured distance stays, at first 3, and the climb uses that.
    if (!ceiling) return;
    webShootRenderer->SetTarget(*ceiling);
    distanceToCeliling = distance(body->position(), *ceiling);
}

void SnareFlea::LerpToCeliling() {
    // ShootWeb has to come first, as the climb takes its height from there.
    if (!isServer() || isDead) return;
    isHunting = true;
    behavior.run(nesting());
}

Routine SnareFlea::nesting() {
    constexpr float kRate = 0.03f;
    const Vec3 from = body->position();
    const auto rise = [&](float progress) {
        // Counts from the fixed start: with a ceiling 4 above, half the progress puts the body 2
        // up.
        body->setPosition(from + kUp * (distanceToCeliling * progress));
    };
    co_await eachStep(kRate, rise);
    co_await nextFrame();
    // Armed only at the top, so passing below during the climb does not set it off.
    RpcSetAgroTriggerActivity(true);
}

void SnareFlea::OnAttackTriggerActivated() {
    if (!isDead) run(selectAttackType());
}

Routine SnareFlea::selectAttackType() {
    constexpr float kPatience = 0.5f, kRightBelow = 0.4f;
    const Ref player = LocalPlayer();
    for (const float start = now(); now() - start < kPatience; co_await nextFrame())
        if (length(flattened(player->position() - position())) < kRightBelow)
            co_return Attack(*network().localPlayer());
    CmdFollowTargetPlayer();
}

void SnareFlea::startChase() {
    // Several phones may ask; a ride in progress must not be broken by a chase.
    if (isDead || targetPlayer.get()) return;
    isHunting = true;
    behavior.run(followTargetPlayer());
}

Routine SnareFlea::followTargetPlayer() {
    constexpr float kChaseTime = 18;
    co_await nextFrame();
    networkAnimator->SetTrigger("walk");
    co_await FollowClosestPlayer(kChaseTime, true);
    runFromPlayers();
}

void SnareFlea::Attack(Identity& player) {
    if (!isHunting || isDead || attackingPlayer.isRunning()) return;
    // Calls the hook by hand, so that the ride starts here without waiting for the host to send
    // the new value.
    OnTargetPlayerChanged(player, player);
    CmdSetTargetPlayer(player);
    callIfSet(dropItemsEvent);
}

void SnareFlea::setTargetPlayer(Connection& sender, Ref<Identity> player) {
    // Null ends a ride; any other value must be the sender's own player.
    if (!player || isOwnPlayer(sender, player)) targetPlayer = player;
}

void SnareFlea::OnTargetPlayerChanged(Ref<Identity>, Ref<Identity> player) {
    // Comes first even for a dead flea, and makes a repeated call for the same player restart the
    // ride instead of doubling it.
    endRide();
    if (isDead) return;
    if (player) attackingPlayer.run(attacking(player->object().require<InfoItemHolder>()));
    if (!isServer()) return;
    StopMoving();
    if (player) {
        // Fleeing, climbing or chasing would otherwise go on moving the flea during the ride.
        behavior.stop();
        networkAnimator->SetTrigger("attack");
    } else {
        // The root stayed where the grab took place, so it has to catch up before the flight is
        // planned from its position.
        bringRootBelowBody();
        runFromPlayers();
    }
}

Routine SnareFlea::attacking(Ref<InfoItemHolder> victim) {
    constexpr float kAboveNeck = 0.23f;
    co_await nextFrame();
    if (victim && victim->isLocalPlayer()) {
        co_await rideLocalPlayer(victim->Head);
        // Keeps a touch from starting another ride on this phone while the command is under way.
        isHunting = false;
        CmdSetTargetPlayer(nullptr);
        // Stops the slot that this routine runs in, so it has to be the last step.
        co_return endRide();
    }
    for (; victim && victim->Head->isActive(); co_await nextFrame())
        placeOnHead(
            {victim->ArmatureHead->position() + body->up() * kAboveNeck, victim->ArmatureHead->rotation()});
    // Somebody who has left the game cannot let go.
    if (isServer()) targetPlayer = nullptr;
}

Routine SnareFlea::rideLocalPlayer(Ref<Object> head) {
    const Ref health = find<PlayerHealth>(Inactive::Include);
    // Only a change during the ride makes the flea let go. A player who was already critical at
    // the grab gets no such release.
    const bool playerWasCritical = health->BelowCritical(), fleaWasCritical = hasCriticalHealth;
    changeLayerRecursively(*mesh, layers::kItems);
    damageTrigger->setActive(true);
    for (; head && head->isActive() && health->IsAlive(); co_await nextFrame()) {
        if (hasCriticalHealth && !fleaWasCritical) co_return;
        // Nobody could come to the rescue of a lone player.
        const bool playsAlone = isServer() && network().connections().size() == 1;
        if (playsAlone && health->BelowCritical() && !playerWasCritical) co_return;
        placeOnHead(head->pose());
    }
}

void SnareFlea::placeOnHead(const Pose& pose) {
    body->setPose(pose);
    // The distance runs from the root, which stays on the floor, so a large one means that the
    // victim has carried the body far off.
    if (isServer() && distanceTo(pose.position) > leftFacilityDistance)
        Ref(object().getInChildren<Health>())->Kill();
}

void SnareFlea::endRide() {
    attackingPlayer.stop();
    damageTrigger->setActive(false);
    changeLayerRecursively(*mesh, layers::kDefault);
}

void SnareFlea::bringRootBelowBody() {
    // Warping the root carries the body along, so its pose is saved and put back.
    const Pose onHead = body->pose();
    navMeshAgent->warp(surfaceFromBody(kDown).value_or(onHead.position));
    body->setPose(onHead);
}

void SnareFlea::OnCriticalHealth() {
    if (!isServer() || isDead) return;
    // Synchronized, so rideLocalPlayer sees it on the victim's phone and ends the ride there.
    hasCriticalHealth = true;
    CmdRunFromPlayers();
}

void SnareFlea::OnDeath() {
    if (!isServer() || isDead) return;
    stopRoutines();
    StopMoving();
    RpcSetAgroTriggerActivity(false);
    networkAnimator->SetTrigger("die");
    navMeshAgent->setEnabled(false);
    // Has to precede the clearing of targetPlayer, whose hook would otherwise send the dead flea
    // fleeing.
    isDead = true;
    isHunting = false;
    targetPlayer = nullptr;
    // Drops the body from ceiling or head, turned like the root; with no floor in reach it stays
    // where it is.
    if (const auto floor = surfaceFromBody(kDown)) body->setPose({*floor, object().rotation()});
}

void SnareFleaBodyTrigger::onTriggerEnter(Collider& other) {
    if (isLocalPlayerBody(other)) snareFlea->Attack(*other.object().getInParents<Identity>());
}

void SnareFleaAnimationStateHandler::setTouchable(bool isTouchable) {
    BodyColider->setEnabled(isTouchable);
    OpenDoorColider->setEnabled(isTouchable);
}

void SnareFleaAnimationStateHandler::StartAttackState() {
    EatingSoundLoop->setActive(true);
    HuntTrigger->setActive(false);
    // During a ride each peer places the body itself, and synchronizing it as well would fight
    // with that.
    localNetworkTransform->setEnabled(false);
}

void SnareFleaAnimationStateHandler::EndAttackState() {
    DamageTrigger->setActive(false);
    EatingSoundLoop->setActive(false);
    localNetworkTransform->setEnabled(true);
}

void SnareFleaAnimationStateHandler::StartWalkingState() {
    WalkSoundLoop->setActive(true);
    HuntTrigger->setActive(false);
    DamageTrigger->setActive(false);
    if (isServer()) bodyReturn.run(lerpBodyToZero());
}

void SnareFleaAnimationStateHandler::EndWalkingState() {
    WalkSoundLoop->setActive(false);
    bodyReturn.stop();
}

Routine SnareFleaAnimationStateHandler::lerpBodyToZero() {
    constexpr float kRate = 0.055f;
    const Pose from{Body->localPosition(), Body->localRotation()};
    // A body already at rest has not fallen, so no hit is heard.
    if (from.position == Vec3() && from.rotation == Quat()) co_return;
    const auto fall = [&](float progress) {
        Body->setLocalPosition(blend(from.position, Vec3(), progress));
        Body->setLocalRotation(blend(from.rotation, Quat(), progress));
    };
    co_await eachStep(kRate, fall);
    RpcPlayHitSound();
}

} // namespace game
