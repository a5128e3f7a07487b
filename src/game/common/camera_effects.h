/*
 * Declares the camera shake, the action that starts it with its own duration and intensity, and
 * the switch between two fields of view. Both effects run as routines held in a slot of their
 * component.
 */
#pragma once

#include "engine/core/curve.h"
#include "engine/render/camera.h"
#include "game/common/event.h"

namespace game {

/// Goes on the main camera.
class CameraShake : public Component {
public:
    void StartShake(float duration, float intensity);

private:
    // A shake cut off by disabling still puts the camera back at its resting position.
    void onDisable() override { settle(); }
    Routine shake();
    void settle();

    float shakeDuration = 0.5f;
    float shakeIntensity = 0.5f;
    /// Set while it shakes.
    std::optional<Vec3> originalPosition;
    RoutineSlot shakeRoutine{this};
};

class ActionShakeCamera : public PlainAction {
public:
    float duration = 0.01f;
    float intensity = 0.01f;

    void StartAction() override;
};

/// Widens the view while the player runs.
class ChangeCameraAngle : public Component {
public:
    Curve easingCurve = Curve::eased();
    Ref<Camera> targetCamera;
    Ref<Camera> secondCamera;
    float normalAngle = 60;
    float runningAngle = 80;

    void SetRunningAngle() { approach(runningAngle); }
    void SetNormalAngle() { approach(normalAngle); }

private:
    // Begins each enabled spell by blending back to the normal angle, whatever the camera was left
    // at.
    void onEnable() override { SetNormalAngle(); }
    void approach(float angle);

    float targetAngle = 60;
    RoutineSlot angleRoutine{this};
};

} // namespace game
