#pragma once

#include "engine/audio/sound_source.h"
#include "engine/net/networked.h"
#include "engine/physics/character_controller.h"
#include "game/common/event.h"

namespace game {

class FP_FootSteps;
class FP_Input;

/// Template data that outlives the controller on other players' copies.
class PlayerWalkableMask : public Component {
public:
    LayerMask mask;
    Ref<Event> fallDamageEvent;
};

/// Walks, runs, crouches and jumps the character controller on its object. Only the local player's copy keeps
/// it, so whatever carries one is the local player.
class FP_Controller : public Networked {
public:
    bool canControl = true;
    float gravity = 20;
    float walkSpeed = 6;
    float runSpeed = 11;
    float jumpForce = 8;
    float crouchSpeed = 2;
    float crouchHeight = 1;
    /// The head heights that other players are shown.
    float standHeight = 0.83f;
    float sitingHeight = 0.24f;
    bool airControl = true;
    bool canJump = true;
    bool canRun = true;
    int antiBunnyHopFactor = 1;
    float antiBumpFactor = 0.75f;
    float slideSpeed = 2;
    float velocityToTakeDamage = 16;
    float secondsFromLastTouchToTakeDamage = 1.25f;
    float secondsFreshRate = 0.15f;

    Ref<CharacterController> controller;
    /// The velocity of the last physics step.
    Vec3 moveDirection;

    void SetWeightCoef(float value) { weightCoef = value > 1 ? 1 : value < 0 ? 0.01f : value; }
    float GetWeightCoef() const { return weightCoef; }
    void RunAbility(bool state) { runSpeed = state ? runBufferSpeed : walkSpeed; }

    /// Nothing is overhead.
    bool CanStand() const;
    /// One frame's worth of rising from a crouch.
    void StandUp() { resizeTowards(defaultHeight); }
    /// There is ground right below.
    bool CanJump() const;

    bool IsGrounded() const { return grounded; }
    bool IsCrouching() const { return crouch; }
    bool IsRunning() const { return wantsToRun; }
    const std::string& SurfaceTag() const { return surfaceTag; }

    /// Plays the clip, if there is one, as a noise that monsters can hear.
    void PlaySound(Sound clip, SoundSource& source) const;

    /// These start and stop the choosing of the avatar's animation; an emote calls them to hold its pose.
    void onEnable() override;
    void onDisable() override { animationsLoop.stop(); }

private:
    void onCreate() override;
    void onStart() override { onEnable(); }
    void onFrame() override;
    void onStep() override;
    void onControllerHit(const ControllerHit& hit) override;

    void readControls();
    void resizeTowards(float height);
    void steerOnGround(Vec2 input);
    Vec3 groundNormal() const;
    bool touchesWithin(Vec3 direction, float margin) const;
    void takeFallDamage(float verticalSpeed);
    Routine animate();
    std::string chooseAnimation(const std::string& current) const;

    LayerMask walkableMask;
    Ref<Event> fallDamageEvent;
    Ref<FP_Input> playerInput;
    Ref<FP_FootSteps> footSteps;
    Ref<SoundSource> JumpLandSource;

    float runBufferSpeed = 0;
    float defaultHeight = 0;
    float minCrouchHeight = 0;
    float slideLimit = 0;
    float speed = 0;
    float weightCoef = 0.5f;

    float inputX = 0, inputZ = 0;
    bool crouch = false, jump = false, wantsToRun = false;
    bool isCrouching = false;
    bool grounded = false;
    /// Set by the first touch of the ground; until then there is no steering in the air.
    bool playerControl = false;
    /// From a jump request until the next contact.
    bool jumpState = false;
    /// Far enough from the last contact for the next one to be a landing.
    bool landTimer = false;
    int jumpTimer = 0;
    Vec3 contactPoint;
    std::string surfaceTag;
    float lastTimeGrounded = 0;
    RoutineSlot animationsLoop{this};
};

/// The test that trigger volumes use.
inline bool isLocalPlayerBody(const Collider& collider) {
    return collider.object().get<FP_Controller>();
}

} // namespace game
