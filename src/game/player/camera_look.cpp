/*
 * Turns look input into body yaw and head pitch each frame, and turns the body's actual movement
 * into head bob and footsteps each physics step. The frame side smooths the input in `lookAt`; the
 * step side derives velocity from the change in position, feeds a spring for jumps and landings,
 * and advances a cycle. That cycle drives both the sway and the step sounds, so the two stay
 * matched.
 */
#include "game/player/camera_look.h"

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/common/constants.h"
#include "game/player/controller.h"
#include "game/player/footsteps.h"
#include "game/player/touch_controls.h"
#include "game/sync/player_anchors.h"

namespace game {
namespace {

constexpr float kReferenceWidth = 1920;
constexpr float kDefaultSensitivity = 0.9f;
constexpr float kEyesBelowTop = 0.25f;
constexpr float kCrouchFollow = 0.45f;

constexpr float kSpringElastic = 1.1f;
constexpr float kSpringDampen = 0.8f;
constexpr float kSpringReach = 0.3f;
constexpr float kSpringAtRest = 0.05f;
/// Nobody walks or falls this far in one step, so it is a teleport, which must not jolt the head.
constexpr float kTeleportDistance = 1.5f;

} // namespace

// A screen 3840 wide with the default setting gives 1920 / 3840 * 0.9 = 0.45, half of what one
// 1920 wide gives.
float lookScale(Runtime& runtime) {
    return kReferenceWidth / runtime.shared<Input>().screenSize.x *
           runtime.stored().real(Constants::SensitivityKey, kDefaultSensitivity);
}

void FP_CameraLook::onCreate() {
    playerController = object().require<FP_Controller>();
    playerInput = object().require<FP_Input>();
    audioSource = object().require<SoundSource>();
    headBob.MainCamera->getInChildren<Camera>(Inactive::Include)->isMain = true;
    originalLocalPos = headBob.MainCamera->localPosition();
    prevPosition = object().localPosition();
    initialYMinimum = minimumY;
    // Must be saved before `SensivityUpdate`, which overwrites `LookSensitivity` with a multiple
    // of this value; otherwise the scale would build up every frame.
    _deafoltSensivity = LookSensitivity;
    SensivityUpdate();
}

void FP_CameraLook::onStartClient() {
    if (isLocalPlayer()) return;
    playerInput->remove();
    playerController->remove();
    identity().object().require<InfoItemHolder>().SetCurrentHeight();
    remove();
}

void FP_CameraLook::onFrame() {
    if (!playerController->canControl) return;
    SensivityUpdate();
    followCrouch();

    Vec2 input = playerInput->LookInput() + playerInput->ShotInput();
    if (OnlyY) input.x = 0;
    // A NaN or infinity would survive every later blend, so the smoothing and the pitch start
    // again from zero.
    if (!std::isfinite(lookAt.x + lookAt.y)) {
        lookAt = {};
        rotationY = 0;
    }
    lookAt = blend(lookAt, input, Smooth * deltaTime());
    const Vec2 turn = lookAt * LookSensitivity / 10.0f;
    if (std::abs(turn.x) > 1e-4f)
        object().setLocalRotation(turnAbout(kUp, turn.x) * object().localRotation());
    rotationY = clamp(rotationY + turn.y, minimumY, maximumY);
    PlayerHead->setLocalRotation(euler(-rotationY, 0, 0));
}

void FP_CameraLook::followCrouch() {
    const CharacterController& capsule = *playerController->controller;
    Vec3 head = PlayerHead->localPosition();
    // The target is the top of the capsule less the eye margin. A capsule of height 2 centred at 0
    // puts the head at 0.75; crouched to height 1 with its centre at -0.5, it puts it at -0.25.
    head.y = blend(head.y, capsule.center().y + capsule.height() / 2 - kEyesBelowTop, kCrouchFollow);
    PlayerHead->setLocalPosition(head);
}

void FP_CameraLook::onStep() {
    // The position is stored before the early return, so a teleport costs one step only, and
    // switching the bob back on causes no jump.
    const Vec3 stride = object().localPosition() - std::exchange(prevPosition, object().localPosition());
    if (!UseHeadBob || length(stride) > kTeleportDistance) return;
    const Vec3 velocity = stride / kStep;
    springAgainst(velocity.y - std::exchange(prevVelocity, velocity).y);
    bob(length(flattened(velocity)));
    timeSteps();
}

// The head lags behind a change of vertical speed. Landing at -8 is a change of +8, which from
// rest gives a spring velocity of -8 * 0.8 = -6.4, so the head dips and then swings back.
void FP_CameraLook::springAgainst(float verticalChange) {
    springVelocity = (springVelocity - verticalChange - springPos * kSpringElastic) * kSpringDampen;
    springPos = clamp(springPos + springVelocity * kStep, -kSpringReach, kSpringReach);
    // Both must be small: in mid-swing the position passes zero while the velocity is still high.
    if (std::abs(springVelocity) < kSpringAtRest && std::abs(springPos) < kSpringAtRest)
        springVelocity = springPos = 0;
}

// Faster walking lengthens the stride, so the cycle grows more slowly than the speed. At speed 6
// the stride factor is 1 + 6 * 0.35 = 3.1, which gives 6 / 3.1 / 1.5, about 1.29 cycles a second.
// The squared sine rises twice a cycle and the cosine sways once, which makes two steps to a
// cycle.
void FP_CameraLook::bob(float flatVelocity) {
    const float strideLengthen = 1 + flatVelocity * headBob.strideSpeedLengthen;
    headBobCycle += flatVelocity / strideLengthen * kStep / headBob.BobFrequency;
    headBobFade = blend(headBobFade, flatVelocity < 0.1f ? 0.0f : 1.0f, kStep);

    const float angle = 2 * kPi * headBobCycle;
    const float bobFactor = 0.25f * std::sin(angle) * std::sin(angle), bobSwayFactor = std::cos(angle);
    const float speedHeightFactor = 1 + flatVelocity * headBob.heightSpeedMultiplier;
    const float rise =
        springPos * headBob.jumpLandMove + bobFactor * headBob.BobHeight * headBobFade * speedHeightFactor;
    headBob.MainCamera->setLocalPosition(originalLocalPos +
                                         Vec3{-headBob.BobSideMovement * bobSwayFactor, rise, 0});
    headBob.MainCamera->setLocalRotation(
        euler(-springPos * headBob.jumpLandTilt, 0, bobSwayFactor * headBob.BobSwayAngle * headBobFade));
}

void FP_CameraLook::timeSteps() {
    if (!playerController->IsGrounded()) {
        prevGrounded = false;
    } else if (headBobCycle > nextStepTime) {
        // From the cycle itself: after a long flight the steps that were missed must not rattle off.
        nextStepTime = std::floor(headBobCycle * 2 + 1) / 2;
        auto& footSteps = object().require<FP_FootSteps>();
        if (std::exchange(prevGrounded, true))
            footSteps.PlayFootstepSounds(*audioSource);
        else
            footSteps.ResetFootstepSounds(*audioSource);
    }
}

} // namespace game
