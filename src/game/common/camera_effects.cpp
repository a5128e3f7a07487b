/*
 * Shakes a camera and changes its field of view over time. A shake saves the local position, draws
 * a new offset around it at each step, and `settle` puts the camera back. A change of angle blends
 * from the present field of view to the target and copies the result to the second camera.
 */
#include "game/common/camera_effects.h"

namespace game {

void CameraShake::StartShake(float duration, float intensity) {
    // Ends a running shake first; otherwise a shaken position would be saved as the resting one.
    settle();
    originalPosition = object().localPosition();
    shakeDuration = duration;
    shakeIntensity = intensity;
    shakeRoutine.run(shake());
}

Routine CameraShake::shake() {
    for (float elapsed = 0; elapsed < shakeDuration; elapsed += kStep) {
        object().setLocalPosition(*originalPosition + random().inUnitSphere() * shakeIntensity);
        co_await nextStep();
    }
    settle();
}

void CameraShake::settle() {
    shakeRoutine.stop();
    // The exchange empties the saved position, so a second call moves nothing.
    if (const auto rest = std::exchange(originalPosition, std::nullopt)) object().setLocalPosition(*rest);
}

void ActionShakeCamera::StartAction() {
    const Camera* camera = Camera::main(runtime());
    if (auto* shake = camera ? camera->object().get<CameraShake>() : nullptr)
        shake->StartShake(duration, intensity);
}

void ChangeCameraAngle::approach(float angle) {
    constexpr float kNarrowingRate = 0.1f, kWideningRate = 0.008f;
    // A repeated request for the same angle must not restart the blend under way.
    if (!object().isActive() || (angle == targetAngle && angleRoutine.isRunning())) return;
    targetAngle = angle;
    const auto ease = [this, from = targetCamera->fieldOfView](float progress) {
        targetCamera->fieldOfView = blend(from, targetAngle, easingCurve(progress));
        if (secondCamera) secondCamera->fieldOfView = targetCamera->fieldOfView;
    };
    // Going back to the normal angle uses 12.5 times the rate of leaving it: 0.1 against 0.008.
    angleRoutine.run(eachStep(angle == normalAngle ? kNarrowingRate : kWideningRate, ease));
}

} // namespace game
