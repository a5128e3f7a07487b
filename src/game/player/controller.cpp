/*
 * Moves the local player's character and picks the animation that others see. Frames read the
 * controls and resize the capsule; physics steps turn the stored input into `moveDirection` and
 * move the capsule, which reports whether it stands on ground. Contacts supply the point from
 * which the slope is measured and a landing is judged, and they also deal fall damage. A separate
 * routine samples this state at intervals and sends a trigger when the animation changes.
 */
#include "game/player/controller.h"

#include "engine/physics/physics.h"
#include "game/common/noise.h"
#include "game/player/footsteps.h"
#include "game/player/player_health.h"
#include "game/player/stamina.h"
#include "game/player/touch_controls.h"
#include "game/sync/avatar_sync.h"
#include "game/sync/player_anchors.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kDiagonalFactor = 0.7071f;
constexpr float kCrouchRate = 15;
constexpr float kLandingDistance = 2;
constexpr float kJumpNoiseRange = 22;
constexpr float kAnimationDelay = 0.35f;
constexpr float kStandingStillSpeed = 0.23f;

float outsideDeadZone(float input) {
    return std::abs(input) < kDeadZone ? 0 : input;
}

} // namespace

void FP_Controller::onCreate() {
    controller = object().require<CharacterController>();
    playerInput = object().require<FP_Input>();
    footSteps = object().require<FP_FootSteps>();
    const auto& ground = object().require<PlayerWalkableMask>();
    walkableMask = ground.mask;
    fallDamageEvent = ground.fallDamageEvent;

    defaultHeight = controller->height();
    // A capsule can't be shorter than its two round ends, so a radius of 0.5 keeps the crouch at 1
    // or more.
    minCrouchHeight = std::max(crouchHeight, 2 * controller->radius());
    speed = walkSpeed;
    // Kept just under the controller's own limit, so that sliding begins before a slope becomes
    // too steep to climb.
    slideLimit = controller->slopeLimit - 0.1f;
    // Starts full, so the first jump needs no wait.
    jumpTimer = antiBunnyHopFactor;
    runBufferSpeed = runSpeed;
    lastTimeGrounded = now();

    JumpLandSource = object().add<SoundSource>();
    JumpLandSource->spatialBlend = 1;
    JumpLandSource->maxDistance = kJumpNoiseRange;
}

void FP_Controller::onEnable() {
    // `onStart` and emotes call this too, so the check prevents a second loop beside the first.
    if (isLocalPlayer() && !animationsLoop.isRunning()) animationsLoop.run(animate());
    moveDirection = controller->velocity();
}

void FP_Controller::onFrame() {
    if (!canControl) return;
    readControls();
    if (jump && jumpTimer >= antiBunnyHopFactor) jumpState = true;
    if (distance(position(), contactPoint) > kLandingDistance) landTimer = true;
    isCrouching = crouch;
    if (!grounded) return;
    if (isCrouching)
        resizeTowards(minCrouchHeight);
    else if (controller->height() != defaultHeight && CanStand())
        StandUp();
}

void FP_Controller::readControls() {
    const Vec3 stick = playerInput->MoveInput();
    wantsToRun = playerInput->Run();
    crouch = playerInput->Crouch();
    jump = playerInput->Jump() && !crouch;
    inputX = outsideDeadZone(stick.x);
    // Running ignores how far the stick is pushed and goes full ahead. `isCrouching` still holds
    // the previous frame's value here.
    inputZ = wantsToRun && !isCrouching && canRun ? 1 : outsideDeadZone(stick.z);
}

void FP_Controller::resizeTowards(float height) {
    constexpr float kCloseEnough = 0.001f;
    if (controller->height() == height) return;
    const float eased = blend(controller->height(), height, kCrouchRate * deltaTime());
    // Blending alone only creeps towards the target, so the last 0.001 is snapped; the exact
    // comparisons that end the resizing depend on it.
    controller->setHeight(std::abs(eased - height) < kCloseEnough ? height : eased);
    // The centre drops by half the lost height, which keeps the feet in place: from 2 to 1 it
    // moves to -0.5, and the bottom stays at -1.
    controller->setCenter({0, (controller->height() - defaultHeight) / 2, 0});
}

void FP_Controller::onStep() {
    // Two full axes would make a vector 1.41 long; the factor brings it back to about 1, so
    // diagonals are no faster.
    const Vec2 input = Vec2{inputX, inputZ} * (inputX != 0 && inputZ != 0 ? kDiagonalFactor : 1);
    if (grounded)
        steerOnGround(input);
    else if (airControl && playerControl)
        moveDirection = object().rotation() * Vec3{input.x * speed, moveDirection.y, input.y * speed};

    moveDirection.y -= gravity * kStep;
    // Weight slows flat motion only and leaves jumps and falls alone. At the default 0.5 a walk of
    // 6 becomes 3.
    moveDirection *= Vec3{weightCoef, 1, weightCoef};
    const Touched touched = controller->move(moveDirection * kStep);
    grounded = touched.below;
    // Without this a jump would cling to the ceiling until gravity had used up its speed.
    if (touched.above) moveDirection.y = std::min(moveDirection.y, 0.0f);
}

void FP_Controller::steerOnGround(Vec2 input) {
    speed = isCrouching ? crouchSpeed : wantsToRun && canRun ? runSpeed : walkSpeed;
    // The downward part presses the capsule to the ground so that it doesn't hop off when walking
    // downhill; at speed 6 it is -4.5.
    moveDirection = object().rotation() * Vec3{input.x, -antiBumpFactor, input.y} * speed;
    playerControl = true;

    const Vec3 normal = groundNormal();
    const float slope = angleBetween(normal, kUp);
    // Sliding also needs a low flat speed, so a player who is still moving well keeps control on a
    // steep patch.
    const bool sliding = slope > slideLimit && length(flattened(controller->velocity())) < walkSpeed / 2;
    if (sliding && controller->slopeLimit != 90) {
        const Vec3 downhill = moveDirection + Vec3{normal.x, -normal.y, normal.z};
        moveDirection = normalized(projectedOnPlane(downhill, normal)) * slideSpeed;
    }

    // The timer counts ground steps with the button released, so holding jump doesn't bounce the
    // player: after a jump it must be let go for `antiBunnyHopFactor` steps.
    if (!jump) {
        ++jumpTimer;
    } else if (canJump && jumpTimer >= antiBunnyHopFactor && slope < slideLimit) {
        moveDirection.y = jumpForce;
        if (auto* stamina = find<Stamina>()) stamina->OnJump();
        PlaySound(footSteps->jumpSound, *JumpLandSource);
        jumpTimer = 0;
    }
}

// The ray starts 1 above the last contact and reaches 0.1 below it. A miss counts as level ground,
// which rules out sliding.
Vec3 FP_Controller::groundNormal() const {
    constexpr float kReach = 1.1f;
    const auto hit =
        shared<Physics>().raycast({contactPoint + kUp, kDown}, kReach, {walkableMask, Triggers::Ignore});
    return hit ? hit->normal : kUp;
}

// One ray from the capsule's centre, so the reach follows the current height: at height 2
// `CanJump` looks 1.25 down, and at height 1 `CanStand` looks 0.7 up.
bool FP_Controller::touchesWithin(Vec3 direction, float margin) const {
    const Ray ray{object().toWorld(controller->center()), direction};
    return shared<Physics>()
        .raycast(ray, controller->height() / 2 + margin, {walkableMask, Triggers::Ignore})
        .has_value();
}

bool FP_Controller::CanStand() const {
    return !touchesWithin(kUp, 0.2f);
}

bool FP_Controller::CanJump() const {
    return touchesWithin(kDown, 0.25f);
}

void FP_Controller::PlaySound(Sound clip, SoundSource& source) const {
    source.clip = clip;
    if (clip) playAsNoise(source);
}

void FP_Controller::onControllerHit(const ControllerHit& hit) {
    // Must come before the flags are cleared, as `landTimer` tells a real landing from a small
    // hop.
    if (!grounded && landTimer) PlaySound(footSteps->landSound, *JumpLandSource);
    landTimer = jumpState = false;
    contactPoint = hit.point;
    surfaceTag = hit.collider.object().tag;
    // Touching a wall in mid-air ends here, so it neither hurts nor restarts the fall time.
    if (!CanJump()) return;
    const float verticalSpeed = controller->velocity().y;
    // Both the speed and the time since the last ground contact must be large enough. A jump of 8
    // against gravity 20 reaches about -17 after 1.25 seconds, which just qualifies.
    if (-verticalSpeed > velocityToTakeDamage && now() - lastTimeGrounded >= secondsFromLastTouchToTakeDamage)
        takeFallDamage(verticalSpeed);
    lastTimeGrounded = now();
}

void FP_Controller::takeFallDamage(float verticalSpeed) {
    auto* health = find<PlayerHealth>(Inactive::Include);
    if (!health) return;
    // Speeds are negative, so a greater value is a softer fall: -17 costs 49, -25 costs 79, and
    // -30 the full initial health.
    health->TakeDamage(verticalSpeed >= -21.5f ? 49
                       : verticalSpeed >= -26  ? 79
                                               : health->InitialHealthPoints());
    callIfSet(fallDamageEvent);
}

Routine FP_Controller::animate() {
    co_await seconds(kAnimationDelay);
    auto& avatar = object().require<PlayerNetworkAnimatorTrigger>();
    auto& anchors = identity().object().require<InfoItemHolder>();
    std::string current;
    // `current` starts empty, so "idle" is sent on the first pass.
    for (std::string next = "idle";; next = chooseAnimation(current)) {
        if (next != current) {
            current = next;
            avatar.SetTrigger(current, false);
            anchors.currentHeight = current.starts_with("crounch") ? sitingHeight : standHeight;
        }
        co_await seconds(secondsFreshRate);
    }
}

// Later tests override earlier ones: direction, then crouching, then being airborne, then standing
// still. With no match the current animation stays.
std::string FP_Controller::chooseAnimation(const std::string& current) const {
    std::string next = current;
    if (std::abs(inputX) > std::abs(inputZ))
        next = inputX < 0 ? "left walk" : "right walk";
    else if (inputZ == 1 && runSpeed != walkSpeed)
        next = "run";
    else if (inputZ != 0)
        next = inputZ > 0 ? "walk" : "back walk";
    if (crouch) next = playerInput->isWalking() ? "crounch walk" : "crounch idle";

    // Being ungrounded for a moment on a bump isn't enough; it takes a requested jump or no ground
    // close below.
    if (!grounded && (jumpState || !CanJump()))
        next = "jump";
    else if (current == "jump")
        next = "land";

    const Vec3 pace = glm::abs(controller->velocity());
    // A jump is exempt, since its speed is also near zero at the top.
    if (pace.x + pace.y + pace.z < kStandingStillSpeed && current != "jump")
        next = crouch ? "crounch idle" : "idle";
    return next;
}

} // namespace game
