/*
 * Takes the jester on the host from wandering through trailing and cranking to a hunt without a
 * time limit. The base class supplies the sweep and the follow, whose signals bring in the
 * handlers that set speeds and animations here. One slot holds the current phase, another watches
 * for players beside the sweep, and a third fits the animation to the pace of the hunt.
 * SpawnJester is independent of this and merely places a local figure on a suitable floor.
 */
#include "game/enemies/jester.h"

#include "engine/physics/physics.h"
#include "game/common/markers.h"

namespace game {

void Jester::onStartServer() {
    // The base call gathers the rooms that the sweep needs. The handlers are connected before the
    // sweep starts, since its first act is to fire OnStartWandering.
    FacilityEnemyBase::onStartServer();
    OnStartWandering.connect(*this, &Jester::onStartWandering);
    OnStartFollowingClosestPlayer.connect(*this, &Jester::onStartAtacking);
    OnEveryoneLeftFacility.connect(*this, &Jester::onEveryoneLeftFacility);
    behavior.run(Wandering());
}

void Jester::onStartWandering() {
    navMeshAgent->speed = walkingSpeed;
    navMeshAgent->acceleration = accelerationForWalking;
    animationSpeed.stop();
    setAnimationSpeeds(1, 1);
    callIfSet(startWanderingEvent);
    sightPoll.run(lookingForPlayers());
}

void Jester::onStartAtacking() {
    navMeshAgent->speed = runningSpeed;
    navMeshAgent->acceleration = accelerationForRunning;
    headAnimator->SetTrigger("atacking");
    bodyAnimator->SetTrigger("atacking");
    animationSpeed.run(runAnimationSpeed());
}

void Jester::updateBodyAnimation() {
    bodyAnimator->SetTrigger(length(navMeshAgent->velocity()) > minWalkMagnitude ? "walking" : "idle");
}

void Jester::setAnimationSpeeds(float body, float head) {
    bodyAnimator->SetSpeed(body);
    headAnimator->SetSpeed(head);
}

Routine Jester::lookingForPlayers() {
    constexpr float kInterval = 0.06f, kViewAngle = 80, kSenseDistance = 3.5f;
    // The wait comes first, so that the sweep which started this has chosen its destination.
    do {
        updateBodyAnimation();
        // A player closer than 3.5 ends the watch even when out of sight, for instance behind the
        // jester.
        co_await seconds(kInterval);
    } while (!CanSeePlayers(*viewPoint, kViewAngle, seeMask) && distanceToClosestPlayer() >= kSenseDistance);
    behavior.run(crankingPhase());
}

// Ends when a player is within 5 and at least 18 seconds have gone by: at 18 seconds with a gap of
// 9 it keeps following. A gap above 400 ends it at once, and the cranking follows in either case.
Routine Jester::trail() {
    constexpr float kStopDistance = 5, kTick = 0.3f, kLeastTime = 18;
    for (const float start = now();;) {
        const float gap = distanceToClosestPlayer();
        if (gap > leftFacilityDistance) co_return;
        gap > kStopDistance ? setDestination(GetClosestPlayer().position()) : StopMoving();
        updateBodyAnimation();
        co_await seconds(kTick);
        if (now() - start >= kLeastTime && gap <= kStopDistance) co_return;
    }
}

Routine Jester::crankingPhase() {
    co_await trail();
    StopMoving();
    bodyAnimator->SetTrigger("cranking");
    callIfSet(startCrankingEvent);
    co_await seconds(kCrankTime);
    bodyAnimator->SetTrigger("escape");
    callIfSet(startAtackEvent);
    co_await seconds(kPopTime);
    chase();
}

Routine Jester::runAnimationSpeed() {
    constexpr float kInterval = 0.08f, kAtFullSpeed = 2;
    for (;; co_await seconds(kInterval)) {
        // Relates the actual speed to the agent's limit: 7 out of 14 plays at 1, full speed at 2.
        // The limit must not be zero.
        const float pace = length(navMeshAgent->velocity()) / navMeshAgent->speed * kAtFullSpeed;
        setAnimationSpeeds(pace, pace);
    }
}

Routine Jester::killPlayer() {
    behavior.stop();
    // A report from a slow link can find it wandering again.
    sightPoll.stop();
    // Left running, this would overwrite the frozen body speed set below at its next tick, within
    // 0.08 seconds.
    animationSpeed.stop();
    StopMoving();
    setAnimationSpeeds(0, 1);
    headAnimator->SetTrigger("tearAppart");
    co_await seconds(kTearTime);
    // A new follow fires its start signal, which restores the running animation and restarts the
    // speed matching stopped above.
    chase();
}

void SpawnJester::onStart() {
    // With a chance of 40, a roll of 40 still keeps the object and 41 destroys it.
    if (chanceToSpawn < float(random().integer(0, 101))) return object().destroy();
    run(spawnLater());
}

// Does nothing before the figure exists. On a later enabling the figure moves to a new spot, or
// stays where it is if none is found.
void SpawnJester::onEnable() {
    if (jesterCashe) jesterCashe->setPosition(findFloor().value_or(jesterCashe->position()));
}

Routine SpawnJester::spawnLater() {
    constexpr float kDelay = 1.4f;
    co_await seconds(kDelay);
    if (const auto floor = findFloor())
        jesterCashe = instantiate(jester, {*floor, euler(0, float(random().integer(0, 360)), 0)});
}

// Each ray starts 4 above this object and reaches 4 below it, at a random place up to 50 away
// along each axis. The first thing hit must itself carry the floor tag, otherwise another place is
// tried, up to 200 times.
std::optional<Vec3> SpawnJester::findFloor() const {
    constexpr int kTries = 200;
    constexpr float kRange = 50, kHeight = 4;
    for (int i = 0; i < kTries; ++i) {
        const Vec3 offset{random().real(-kRange, kRange), kHeight, random().real(-kRange, kRange)};
        const auto hit = shared<Physics>().raycast({position() + offset, kDown}, 2 * kHeight);
        if (hit && hit->collider->object().get<DungeonFlorTag>()) return hit->point;
    }
    return std::nullopt;
}

} // namespace game
