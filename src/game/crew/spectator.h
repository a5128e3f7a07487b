#pragma once

#include "game/common/event.h"

namespace game {

class FP_Lookpad;

/// The local player's camera rig while they are dead. Its object being active is spectator mode.
class SpectatorController : public Component {
public:
    float smooth = 20;
    /// At a screen width of 1920, before the stored factor.
    float sensitivity = 2;
    float minY = 50;
    float maxY = 30;
    Ref<Event> BackToNormalEvent;
    /// Must switch the player's character controller off on every peer: that is how the host knows the dead.
    Ref<Event> InnitEvent;
    Ref<FP_Lookpad> cameraLook;
    Ref<Object> TargetPlayer;
    /// Where the rig starts, and what it faces away from.
    Ref<Object> FirstTarget;
    Vec3 offset{0, 0.4f, 0};

    /// Makes the local player a spectator, unless they are one.
    static void enter(Runtime& runtime);

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void setDeadInChat(bool isDead) const;

    Vec2 lookAt;
    float rotationY = 0;
    float heading = 0;
    std::vector<Ref<Object>> UIToHide;
};

/// A collider that the spectator's camera passes through.
class IgnoreColliderTag : public Component {};

/// On the pivot of the spectator's camera, which lies along its z axis: keeps the camera this side of walls.
class SpectatorCameraWallChecker : public Component {
public:
    LayerMask layerMask;
    /// The gap kept to a wall.
    float offset = 0.15f;
    Ref<Object> cameraTransform;

private:
    void onCreate() override { cameraZpos = cameraTransform->localPosition().z; }
    void onEnable() override { cameraTransform->setActive(true); }
    void onLateFrame() override;

    float cameraZpos = 0;
};

/// Turns the view towards the player's own body for a moment each time it is enabled.
class LookAtMyRagdoll : public Component {
public:
    float secondsToLook = 1.4f;
    float rotationSpeed = 2;

    void SetTarget(Ref<Object> body) { target = body; }

private:
    void onCreate() override { startRotation = object().localRotation(); }
    void onEnable() override { looking.run(look()); }
    void onDisable() override { finish(); }
    Routine look();
    void finish();

    Quat startRotation;
    Ref<Object> target;
    RoutineSlot looking{this};
};

/// Ends spectator mode; with a target it also puts the player there, whole and safe from harm.
class ActionFromSpectatorToNormal : public PlainAction {
public:
    Ref<Object> targetToTp;

    void StartAction() override;
};

/// The local player is dead, or a spectator for another reason.
bool needsRevival(Runtime& runtime);

} // namespace game
