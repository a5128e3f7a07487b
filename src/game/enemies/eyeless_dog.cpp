/*
 * Turns noises into a suspicion level on the host, and that level into one of three looping
 * behaviours. A noise reaches HandleSoundDetected, suspect stores its place and level, and
 * onSuspicionChange picks the behaviour; a timer sends falling levels down the same path. The
 * suspicious and aggro loops read lastHeardPosition afresh, so a new noise redirects them without
 * a restart. A lunge runs in its own slot beside the aggro loop, while a kill stops both and has a
 * behaviour picked again when its animation is over.
 */
#include "game/enemies/eyeless_dog.h"

#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/common/noise.h"

namespace game {
namespace {

// Suspicion of 1 to 8 is suspicious, 9 and more is aggro. From 12 it takes four falls, 12 to 8, to
// leave aggro: about 12 seconds of silence at one fall every 3 seconds.
constexpr int kAggroFrom = 9, kAlarmed = 12, kMostSuspicion = 15;

} // namespace

void EyelessDog::OnDeath() {
    if (!isServer()) return;
    stopRoutines();
    RpcStopQuietGrowl();
    StopMoving();
    networkAnimator->SetTrigger("die");
    // This must follow StopMoving, which does nothing once the agent is off.
    navMeshAgent->setEnabled(false);
    currentPhase = DogPhase::None;
    // The sound handler is not disconnected here, so this flag is what keeps later noises and late
    // kill reports from starting a behaviour again.
    isDead = true;
}

void EyelessDog::onStart() {
    if (isServer()) run(wake());
}

Routine EyelessDog::wake() {
    constexpr float kWakingTime = 3.5f;
    callIfSet(spawnEvent);
    co_await seconds(kWakingTime);
    shared<SoundDetectionSystem>().OnSoundDetected.connect(*this, &EyelessDog::HandleSoundDetected);
    // Suspicion is normally 0 here, which starts the calm walk. A dog alerted by another while it
    // was waking keeps the behaviour it already has.
    onSuspicionChange();
}

void EyelessDog::HandleSoundDetected(Vec3 soundPosition, float soundRange) {
    constexpr float kEarHeight = 2, kNoiseHeight = 1.5f;
    // The line ends within the player who makes the noise, who is no wall.
    constexpr LayerMask kMuffling = kDefaultCastLayers.without(layers::kPlayer);
    if (isKilling || isDead) return;
    const auto wall = shared<Physics>().linecast(position() + kUp * kEarHeight,
                                                 soundPosition + kUp * kNoiseHeight, kMuffling);
    // With a range of 20, a wall between and a strength of 1, the dog hears up to 10 away: at 8
    // suspicion rises by one, at 5 or less it is set to 12.
    const float range = (wall ? soundRange / 2 : soundRange) * hearingStrength;
    const float away = distanceTo(soundPosition);
    if (away > range) return;
    suspect(soundPosition, away <= range / 2 ? kAlarmed : std::min(currentSuspicion + 1, kMostSuspicion));
}

void EyelessDog::suspect(Vec3 place, int suspicion) {
    lastHeardPosition = place;
    currentSuspicion = suspicion;
    onSuspicionChange();
}

void EyelessDog::onSuspicionChange() {
    if (isKilling || isDead) return;
    if (currentSuspicion >= kAggroFrom)
        setState(DogPhase::Aggro, aggroBehavior());
    else if (currentSuspicion > 0)
        setState(DogPhase::Suspicious, suspiciousBehavior());
    else
        setState(DogPhase::Calm, calmBehavior());
    // A running timer is left alone, so repeated noises do not put off the next fall.
    if (!suspicionDecrease.isRunning()) suspicionDecrease.run(decreaseSuspicionOverTime());
}

Routine EyelessDog::decreaseSuspicionOverTime() {
    while (currentSuspicion > 0) {
        co_await seconds(suspicionDecreaseInterval);
        // A fall that comes due during a lunge or a kill is skipped, and the next chance is a full
        // interval later. Passing the old place back changes the level alone.
        if (!isLunging() && !isKilling) suspect(lastHeardPosition, currentSuspicion - 1);
    }
}

void EyelessDog::setState(DogPhase phase, Routine behavior) {
    // The same phase again leaves its loop running, or each noise would restart the roar. The kill
    // resets the phase to None, so that whatever comes after it counts as a change.
    if (std::exchange(currentPhase, phase) == phase) return;
    if (currentBehavior.isRunning()) RpcStopQuietGrowl();
    currentBehavior.run(std::move(behavior));
}

Routine EyelessDog::calmBehavior() {
    constexpr float kNear = 5, kFar = 25;
    networkAnimator->SetTrigger("walk");
    navMeshAgent->speed = walkSpeed;
    for (;;) {
        // Both points are chosen before the first walk, so the dog goes far out, 12.5 to 25 along
        // each axis, and then returns to within 5 of where the round began.
        const Vec3 near = GetPointNearMe(kNear), far = GetPointNearMe(kFar);
        co_await goingToTarget(far, false);
        co_await goingToTarget(near, false);
    }
}

// Ends on arrival or after 8 seconds, whichever is first, so an unreachable point cannot hold the
// caller. A noise that moves the target does not renew the 8 seconds.
Routine EyelessDog::goingToTarget(Vec3 target, bool followsNoise) {
    constexpr float kTick = 0.35f, kPatience = 8, kStandstill = 0.1f;
    setDestination(target);
    for (const float start = now();;) {
        if (followsNoise && target != lastHeardPosition) setDestination(target = lastHeardPosition);
        if (distanceTo(target) < precisionDistance || now() - start >= kPatience) co_return;
        networkAnimator->SetTrigger(length(navMeshAgent->velocity()) > kStandstill ? "walk" : "idle");
        co_await seconds(kTick);
    }
}

Routine EyelessDog::suspiciousBehavior() {
    RpcQuietGrowl();
    navMeshAgent->speed = walkSpeed;
    for (;;) {
        if (distanceTo(lastHeardPosition) < precisionDistance) {
            StopMoving();
            networkAnimator->SetTrigger("idle");
            co_await seconds(behaviorUpdateInterval);
        } else {
            co_await goingToTarget(lastHeardPosition, true);
        }
    }
}

Routine EyelessDog::aggroBehavior() {
    constexpr float kBreathIn = 0.4f, kRoar = 0.45f, kRepathDistance = 0.9f, kStandstill = 0.3f;
    // A dog that climbed to 9 by single faint noises is raised to 12 as well, so each new aggro
    // phase starts from the same level.
    currentSuspicion = kAlarmed;
    StopMoving();
    networkAnimator->SetTrigger("loadRoar");
    co_await seconds(kBreathIn);
    alertNearbyDogs();
    co_await seconds(kRoar);
    navMeshAgent->speed = runSpeed;
    // The infinite start makes the first pass set a path whatever the distance. The wait sits in
    // the loop header, so that continue still passes through it.
    for (Vec3 destination{INFINITY};; co_await seconds(behaviorUpdateInterval)) {
        if (isLunging()) continue;
        if (distance(lastHeardPosition, destination) > kRepathDistance)
            setDestination(destination = lastHeardPosition);
        networkAnimator->SetTrigger(length(navMeshAgent->velocity()) > kStandstill ? "run" : "idle");
        if (!canLunge()) continue;
        lungeCoroutine.run(LungeRoutine());
        // The lunge drops the path, so a noise from the same place must make a new one.
        destination = Vec3{INFINITY};
    }
}

// A dog that enters aggro through this alerts its own neighbours in turn, so the alarm can spread
// beyond 20. One already in aggro just takes the new place and level, without a second roar.
void EyelessDog::alertNearbyDogs() {
    constexpr float kEarshot = 20;
    for (const Collider* near : shared<Physics>().overlapSphere(position(), kEarshot))
        if (auto* dog = near->object().getInParents<EyelessDog>(); dog && dog != this)
            dog->suspect(lastHeardPosition, kAlarmed);
}

// A noise 5 away is close enough when it lies within 35 degrees of straight ahead, but not from
// behind, where the limit is 2.7.
bool EyelessDog::canLunge() const {
    constexpr float kAim = 35, kRange = 6;
    const float away = distanceTo(lastHeardPosition);
    const bool isAhead = angleBetween(object().forward(), lastHeardPosition - position()) < kAim;
    return away < (isAhead ? kRange : precisionDistance) &&
           !shared<Physics>().linecast(position(), lastHeardPosition, layers::kSolid);
}

Routine EyelessDog::LungeRoutine() {
    constexpr int kMoves = 51;
    constexpr float kSpeed = 8, kSkid = 0.3f, kRecovery = 1.5f;
    networkAnimator->SetTrigger("slideAtack");
    StopMoving();
    // The direction is fixed here and the rotation is written again at each step, so later noises
    // do not bend the lunge. The slot stays busy through skid and recovery, which holds back
    // steering and the next lunge.
    const Vec3 direction = object().forward();
    for (int move = 0; move < kMoves; ++move) {
        navMeshAgent->move(direction * (kSpeed * kStep));
        object().setRotation(lookAlong(direction));
        co_await nextStep();
    }
    co_await seconds(kSkid);
    networkAnimator->SetTrigger("idle");
    co_await seconds(kRecovery);
}

void EyelessDog::startKill() {
    if (isKilling || isDead) return;
    lungeCoroutine.stop();
    currentBehavior.stop();
    currentPhase = DogPhase::None;
    run(killPlayerRoutine());
}

Routine EyelessDog::killPlayerRoutine() {
    isKilling = true;
    StopMoving();
    networkAnimator->SetTrigger("killPlayer");
    co_await seconds(killAnimationDuration);
    // Must be cleared first, since onSuspicionChange returns at once while it is set.
    isKilling = false;
    onSuspicionChange();
}

// Stopping the routine midway would leave the layer at a partial weight, hence the reset to 0.
void EyelessDog::stopGrowl() {
    quietRoarCoroutine.stop();
    animator->setLayerWeight(kGrowlLayer, 0);
}

Routine EyelessDog::overlayRoarAnimation() {
    constexpr float kRate = 0.06f, kHold = 1.5f;
    quietRoar->play();
    co_await eachStep(kRate, [this](float risen) { animator->setLayerWeight(kGrowlLayer, risen); });
    co_await seconds(kHold);
    co_await eachStep(kRate, [this](float sunk) { animator->setLayerWeight(kGrowlLayer, 1 - sunk); });
}

} // namespace game
