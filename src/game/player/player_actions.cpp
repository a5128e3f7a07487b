/*
 * Moves, freezes or stands up the local player when an event asks for it. One-off actions change
 * the player directly, while those that take time run as routines, which check after each wait
 * that the player is still there, because it may be gone by then.
 */
#include "game/player/player_actions.h"

#include "game/common/carrying.h"
#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/player/push.h"
#include "game/sync/local_player.h"

namespace game {

void teleportPlayer(Object& player, Vec3 position) {
    // The root goes first because moving it carries the player object along; the second call then
    // puts that object on the spot, whatever its offset from the root.
    player.root().setPosition(position);
    player.setPosition(position);
}

void ActionFP_ControllerActivity::StartAction() {
    auto* walker = ofLocalPlayer<FP_Controller>(runtime());
    if (!walker) return;
    walker->setEnabled(controller);
    // A player who may not walk is not to be shoved about either.
    walker->object().require<PlayerPush>().notPushable = !controller;
    auto& cameraLook = walker->object().require<FP_CameraLook>();
    cameraLook.setEnabled(rotation);
    cameraLook.OnlyY = lockX;
    limitPitch(cameraLook);
}

void ActionFP_ControllerActivity::limitPitch(Ref<FP_CameraLook> cameraLook) {
    constexpr float kLimitRate = 0.09f;
    if (!limitYRotation) return cameraLook->ResetYLimitToDefault();
    // `from` is taken once, so the blend runs from a fixed start, and at full progress the limit
    // is set exactly.
    const auto tighten = [this, cameraLook, from = cameraLook->minimumY](float progress) {
        if (cameraLook)
            cameraLook->minimumY = progress < 1 ? blend(from, rotationLimit, progress) : rotationLimit;
    };
    smoothYLimit ? run(eachStep(kLimitRate, tighten)) : tighten(1);
}

Routine ActionForceStandUp::standUp() {
    const Ref walker = find<FP_Controller>();
    if (!walker || !walker->IsCrouching()) co_return;
    for (const float end = now() + duration; walker && now() < end;) {
        walker->StandUp();
        co_await nextFrame();
    }
}

void ActionSmoothPLayerTp::StartAction() {
    if (auto* cameraLook = find<FP_CameraLook>(); cameraLook && target)
        run(glide(cameraLook, target->pose()));
}

Routine ActionSmoothPLayerTp::glide(Ref<FP_CameraLook> cameraLook, Pose goal) {
    const Pose from = cameraLook->object().pose();
    const float fromPitch = cameraLook->rotationY;
    // `t` is the share of the way done: at a `lerpSpeed` of 5 it gains 5 a second, so the move
    // takes about 0.2 s. The speed has to be above zero for the loop to end.
    for (float t = 0; t < 1;) {
        co_await nextFrame();
        if (!cameraLook) co_return;
        t += deltaTime() * lerpSpeed;
        if (rotateHead) {
            cameraLook->SetYRotation(blend(fromPitch, newLocalHeadRotation, t));
            // The look is often switched off for such a move, and would not turn the head itself.
            cameraLook->PlayerHead->setLocalRotation(euler(-cameraLook->rotationY, 0, 0));
        }
        cameraLook->object().setPosition(blend(from.position, goal.position, t));
        if (rotateToTarget) cameraLook->object().setRotation(blend(from.rotation, goal.rotation, t));
    }
    cameraLook->object().setPose(goal);
    callIfSet(onLerpDone);
}

Routine ActionTpPlayerWithHold::hold() {
    const Ref walker = find<FP_Controller>();
    // The target's place is read anew each frame, so a moving target takes the player with it.
    for (int frame = 0; frame < holdFrames && walker && target; ++frame) {
        teleportPlayer(walker->object(), target->position());
        co_await nextFrame();
    }
}

void TpPlayerToPosition::StartAction() {
    auto* walker = ofLocalPlayer<FP_Controller>(runtime());
    if (!walker || !target) return;
    teleportPlayer(walker->object(), target->position());
    if (rotateToTarget) walker->object().setRotation(target->rotation());
}

void DestroyOnTrigger::onTriggerEnter(Collider& other) {
    log().debug("no clip");
    if (isLocalPlayerBody(other)) callIfSet(tpPlayer);
    auto& network = shared<Network>();
    // Only the server destroys the item, while the player's return above runs on that player's own
    // phone.
    if (network.isServer() && other.object().get<Carriable>()) network.destroy(other.object());
}

} // namespace game
