#pragma once

#include "engine/audio/sound_source.h"
#include "engine/net/networked.h"

namespace game {
using namespace engine;

class FP_Controller;
class FP_Input;

/// What look input is multiplied by: the stored sensitivity, evened out across screen widths.
float lookScale(Runtime& runtime);

struct HeadBob {
    /// The main camera, or an object above it.
    Ref<Object> MainCamera;
    float BobFrequency = 1.5f;
    float BobHeight = 0.3f;
    float BobSwayAngle = 0.5f;
    float BobSideMovement = 0.05f;
    float heightSpeedMultiplier = 0.35f;
    float strideSpeedLengthen = 0.35f;
    float jumpLandMove = 1;
    float jumpLandTilt = 10;
};

/// Turns the body, pitches and bobs the head, and times the footsteps. On another player's copy it removes
/// the controller, the input and itself.
class FP_CameraLook : public Networked {
public:
    Ref<Object> PlayerHead;
    float LookSensitivity = 2;
    float minimumY = -60;
    float maximumY = 60;
    float Smooth = 25;
    /// The head's pitch in degrees; positive looks up.
    float rotationY = 0;
    HeadBob headBob;
    /// Ignores sideways look input.
    bool OnlyY = false;
    bool UseHeadBob = true;

    /// Reads the screen's width and the stored sensitivity again; every frame does.
    void SensivityUpdate() { LookSensitivity = _deafoltSensivity * lookScale(runtime()); }
    void SetYRotation(float pitch) { rotationY = pitch; }
    void ResetYLimitToDefault() { minimumY = initialYMinimum; }

private:
    void onCreate() override;
    void onEnable() override { UseHeadBob = true; }
    void onStartClient() override;
    void onFrame() override;
    void onStep() override;

    void followCrouch();
    void springAgainst(float verticalChange);
    void bob(float flatVelocity);
    void timeSteps();

    Ref<FP_Controller> playerController;
    Ref<FP_Input> playerInput;
    Ref<SoundSource> audioSource;

    float initialYMinimum = 0;
    float _deafoltSensivity = 0;
    Vec2 lookAt;

    Vec3 originalLocalPos;
    Vec3 prevPosition;
    Vec3 prevVelocity;
    bool prevGrounded = true;
    float nextStepTime = 0.5f;
    float headBobCycle = 0;
    float headBobFade = 0;
    float springPos = 0;
    float springVelocity = 0;
};

} // namespace game
