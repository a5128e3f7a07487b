#pragma once

#include "game/common/event.h"

/// Actions on the local player.
namespace game {

class FP_CameraLook;

/// Freezes or frees the walking and the look.
class ActionFP_ControllerActivity : public PlainAction {
public:
    bool controller = false;
    bool rotation = false;
    /// Keeps the player from looking down further than `rotationLimit`.
    bool limitYRotation = false;
    bool smoothYLimit = false;
    bool lockX = false;
    float rotationLimit = 0;

    void StartAction() override;

private:
    void limitPitch(Ref<FP_CameraLook> cameraLook);
};

class ActionForceStandUp : public PlainAction {
public:
    float duration = 1.5f;

    void StartAction() override { run(standUp()); }

private:
    Routine standUp();
};

class ActionSmoothPLayerTp : public PlainAction {
public:
    Ref<Object> target;
    bool rotateToTarget = false;
    bool rotateHead = false;
    float newLocalHeadRotation = 0;
    float lerpSpeed = 5;
    Ref<Event> onLerpDone;

    void StartAction() override;

private:
    Routine glide(Ref<FP_CameraLook> cameraLook, Pose goal);
};

/// Holds the player at the target for some frames, so that nothing can pull them back.
class ActionTpPlayerWithHold : public PlainAction {
public:
    Ref<Object> target;
    int holdFrames = 10;

    void StartAction() override { run(hold()); }

private:
    Routine hold();
};

class TpPlayerToPosition : public PlainAction {
public:
    Ref<Object> target;
    bool rotateToTarget = false;

    void StartAction() override;
};

/// Catches what falls out of the world: brings the local player back, and destroys items.
class DestroyOnTrigger : public Component {
public:
    Ref<Event> tpPlayer;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Puts a player's controller object, and its root with it, at a place.
void teleportPlayer(Object& player, Vec3 position);

} // namespace game
