/*
 * Runs the giant on the host as a chain of phases in a single slot, where starting one ends the
 * one before: waking, roaming, chasing whoever it sees, and eating. The phone of the caught player
 * reports the catch by a command; the host starts the meal and answers that phone alone, which
 * then carries its own player to the hand. Host and phone time the meal separately from the same
 * constant. The eating flag is shared by all giants on a phone, and clearing it ends the hold
 * early.
 */
#include "game/enemies/giant.h"

#include "engine/physics/physics.h"
#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {
namespace {

// Used both as the trigger and as the name that eat compares with the current animation, so the
// two must stay the same.
constexpr const char* kEating = "killPlayer";
constexpr float kMealTime = 5;

// Movement and camera look are switched together, as either could work against the pose that the
// hand imposes each frame.
void setControls(FP_Controller& player, bool state) {
    player.setEnabled(state);
    player.object().require<FP_CameraLook>().setEnabled(state);
}

} // namespace

void Giant::onStart() {
    if (isServer()) changePhase(wake());
}

// The first thing on the line that is not part of the giant must be a player's body. Another
// player standing in the way counts as well, while a line that meets nothing counts as not seen.
bool Giant::canISeeMyTarget(const Object& player) const {
    if (distanceTo(player.position()) > seeDistance) return false;
    // The eye sits above the hit box, which would hide whoever stands a few steps in front.
    const auto hit =
        shared<Physics>().linecast(giantVeiwPoint->position(), player.position(), {}, [this](const Hit& met) {
            return !met.collider->object().isWithin(object());
        });
    return hit && hit->object().get<CharacterController>();
}

// Returns the first visible one in list order, not the closest. Entries whose player is gone are
// skipped.
Object* Giant::getPlayerICanSee() const {
    for (const auto& player : ActivePlayers)
        if (player && canISeeMyTarget(player->object())) return &player->object();
    return nullptr;
}

// The view cone is tested first and the straight line to a player second, and both must succeed.
// On success the chase replaces the phase that made this call.
bool Giant::spotPlayers() {
    Object* spotted = seesAnybody() ? getPlayerICanSee() : nullptr;
    if (spotted) changePhase(chasing(spotted));
    return spotted;
}

Routine Giant::wake() {
    constexpr float kWakingTime = 10;
    co_await nextFrame();
    callIfSet(spawnEvent);
    co_await seconds(kWakingTime);
    changePhase(roaming());
}

Routine Giant::roaming() {
    constexpr float kNear = 5, kFar = 40;
    navMeshAgent->speed = walkingSpeed;
    // Not within the call that ends a chase, which could otherwise begin anew without end.
    co_await nextFrame();
    for (;;) {
        const Vec3 near = GetPointNearMe(kNear), far = GetPointNearMe(kFar);
        const Vec3 targets[]{far, near};
        for (const Vec3& target : targets) {
            co_await goTo(target);
            if (random().integer(0, 2) == 0) co_await lookOut();
        }
    }
}

Routine Giant::goTo(Vec3 target) {
    constexpr float kTick = 0.08f, kReached = 4, kPatience = 18, kStandstill = 0.1f;
    setDestination(target);
    const float start = now();
    do {
        // The chase has already set its own animation within this call, and a walk trigger sent
        // now would override it.
        if (!spotPlayers())
            networkAnimator->SetTrigger(length(navMeshAgent->velocity()) > kStandstill ? "walk" : "idle");
        co_await seconds(kTick);
    } while (distanceTo(target) >= kReached && now() - start < kPatience);
}

Routine Giant::lookOut() {
    constexpr float kTick = 0.1f, kDuration = 2.7f;
    StopMoving();
    networkAnimator->SetTrigger("lookOut");
    for (const float start = now(); now() - start < kDuration;) {
        spotPlayers();
        co_await seconds(kTick);
    }
}

Routine Giant::chasing(Ref<Object> target) {
    constexpr int kStareTicks = 7;
    constexpr float kCreepSpeed = 0.1f;
    StopMoving();
    networkAnimator->SetTrigger("idle");
    navMeshAgent->speed = kCreepSpeed;
    // The stare lasts longer the farther away the target is: at 60 of 120 a tick is 0.5 seconds
    // and seven of them take 3.5, while from 120 on they take 7. The tick is not adjusted as the
    // distance changes.
    const float tick = clamp01(distanceTo(target->position()) / seeDistance);
    float lastSeen = now();
    for (int i = 0; i < kStareTicks && target; ++i) {
        if (canISeeMyTarget(*target)) lastSeen = now();
        // The last test comes after six ticks, so 4.2 seconds without sight can pass only with
        // ticks of about 0.7 or more, that is, for a target first met some 84 away.
        if (now() - lastSeen > timeToLoseInterest) co_return changePhase(roaming());
        co_await seconds(tick);
        if (target) setDestination(target->position());
    }
    co_await runAfter(target);
    changePhase(roaming());
}

Routine Giant::runAfter(Ref<Object> target) {
    constexpr float kTick = 0.2f, kRepathDistance = 0.2f, kStandstill = 0.2f;
    navMeshAgent->speed = runningSpeed;
    // The infinite start forces a path on the first pass. If the target disappears, the giant
    // keeps its last destination until it sees somebody or loses interest.
    for (Vec3 destination{INFINITY};;) {
        if (target && distance(target->position(), destination) > kRepathDistance)
            setDestination(destination = target->position());
        if (seesAnybody()) {
            lastTimeSawPlayer = now();
            // While anybody is in view it turns to the closest living player, who need not be the
            // one it first spotted. The path follows on the next tick.
            target = GetClosestPlayer();
        } else if (now() - lastTimeSawPlayer > timeToLoseInterest) {
            co_return;
        }
        networkAnimator->SetTrigger(length(navMeshAgent->velocity()) > kStandstill ? "chasePlayer" : "idle");
        co_await seconds(kTick);
    }
}

void Giant::eat(Connection& victim) {
    // A catch reported while the meal is playing is ignored, so it does not start over.
    if (networkAnimator->CurrentAnimation() == kEating) return;
    changePhase(killingAnim());
    TargetRpcStickPlayerToHand(victim);
}

Routine Giant::killingAnim() {
    constexpr float kHalt = 0.2f;
    StopMoving();
    co_await seconds(kHalt);
    networkAnimator->SetTrigger(kEating);
    co_await seconds(kMealTime);
    changePhase(roaming());
}

void Giant::pickUpLocalPlayer() {
    auto* player = ofLocalPlayer<FP_Controller>(runtime());
    // A second pick-up would take the tilt of the hand for the way the player stands.
    if (!player || !player->object().isActive() || IsEatingPlayer(runtime())) return;
    held = player;
    isHolding = true;
    startPlayerRotation = player->object().rotation();
    // The flag and held must both be set before the routine starts, because its loop runs only
    // while holdsLocalPlayer is true.
    IsEatingPlayer(runtime()) = true;
    setControls(*player, false);
    holding.run(stickPlayerToHand());
}

Routine Giant::stickPlayerToHand() {
    constexpr float kLiftPerFrame = 0.06f;
    const Pose start = held->object().pose();
    float progress = 0, inHandSince = now();
    while (holdsLocalPlayer() && held->object().isActive() && now() - inHandSince < kMealTime) {
        // The clock is reset while the player is still rising, so the 5 seconds count from arrival
        // in the hand. At 0.06 a frame the rise takes 17 frames.
        if (progress < 1) inHandSince = now();
        progress = clamp01(progress + kLiftPerFrame);
        held->object().setPose({blend(start.position, giantHand->position(), progress),
                                blend(start.rotation, giantHand->rotation(), progress)});
        co_await nextFrame();
    }
    release();
}

// Called at the end of the hold and again when the giant is destroyed. The exchanges make a second
// call do nothing, so it cannot clear a flag that another giant has set since.
void Giant::release() {
    // Even when the player object has gone first: the flag outlives the game.
    if (std::exchange(isHolding, false)) IsEatingPlayer(runtime()) = false;
    if (const Ref player = std::exchange(held, nullptr)) {
        player->object().setRotation(startPlayerRotation);
        setControls(*player, true);
    }
}

} // namespace game
