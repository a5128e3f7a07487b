/*
 * Drives what a dead local player sees. Switching the rig's object on or off starts or ends
 * spectator mode, and the enable and disable hooks do the rest: they hide or restore UI, set the
 * chat's dead flag and fire the events. While it is on, each frame turns the rig by the look input
 * and moves it to the followed object, and a separate check pulls the camera in front of walls.
 */
#include "game/crew/spectator.h"

#include "engine/physics/physics.h"
#include "game/common/markers.h"
#include "game/crew/chat.h"
#include "game/crew/network_chat.h"
#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/player/player_actions.h"
#include "game/player/player_health.h"
#include "game/player/touch_controls.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"

namespace game {

void SpectatorController::enter(Runtime& runtime) {
    if (auto* spectator = ofLocalPlayer<SpectatorController>(runtime)) spectator->object().setActive(true);
}

void SpectatorController::onEnable() {
    rotationY = 0;
    lookAt = {};
    // The half turn makes the rig face away from the first target: a yaw of 90 gives 270, which
    // `onFrame` later wraps to -90.
    heading = eulerAngles(FirstTarget->rotation()).y + 180;
    object().setPose({FirstTarget->position(), euler(0, heading, 0)});
    object().root().require<NetworkParenting>().UnSetParent();
    for (const UIToHideTag* part : findAll<UIToHideTag>(Inactive::Include))
        if (part->WhileInSpectatorMode) UIToHide.emplace_back(part->object())->setActive(false);
    setDeadInChat(true);
    callIfSet(InnitEvent);
}

void SpectatorController::onDisable() {
    if (object().root().isDoomed()) return; // leaving the game is no revival
    // The exchange empties the list, so the next death starts a new one. A part may have been
    // destroyed in the meantime, hence the check.
    for (const Ref<Object>& part : std::exchange(UIToHide, {}))
        if (part) part->setActive(true);
    setDeadInChat(false);
    callIfSet(BackToNormalEvent);
}

void SpectatorController::onFrame() {
    constexpr float kSensitivityDivider = 14;
    // Smooths the input by closing part of the gap each frame: with `smooth` at 20 and 60 frames a
    // second, a third of it.
    lookAt = blend(lookAt, cameraLook->LookInput(), smooth * deltaTime());
    const Vec2 turn = lookAt * sensitivity * lookScale(runtime()) / kSensitivityDivider;
    // `minY` is stored as a positive number, so the defaults allow a pitch from -50 to 30.
    rotationY = clamp(rotationY + turn.y, -minY, maxY);
    heading = std::remainder(heading + turn.x, 360.0f);
    object().setRotation(euler(rotationY, heading, 0));
    if (TargetPlayer) object().setPosition(TargetPlayer->position() + offset);
}

void SpectatorController::setDeadInChat(bool isDead) const {
    if (auto* chat = ofLocalPlayer<ClientChat>(runtime())) chat->isDead = isDead;
}

void SpectatorCameraWallChecker::onLateFrame() {
    const auto wall = shared<Physics>().raycast({position(), object().forward()}, cameraZpos,
                                                {layerMask, Triggers::Ignore});
    // A tagged collider leaves the camera where the last frame put it. Otherwise a wall at 2 puts
    // it at 1.85 with the default gap, and no wall puts it back at its full distance.
    if (wall && wall->collider->object().get<IgnoreColliderTag>()) return;
    cameraTransform->setLocalPosition({0, 0, wall ? wall->distance - offset : cameraZpos});
}

Routine LookAtMyRagdoll::look() {
    for (const float end = now() + secondsToLook; now() < end;) {
        const float share = deltaTime() * rotationSpeed;
        // Checked every frame because the body may be set after the look began or vanish during
        // it; without one the view eases back to its starting rotation.
        if (target)
            object().setRotation(
                blend(object().rotation(), lookAlong(target->position() - position()), share));
        else
            object().setLocalRotation(blend(object().localRotation(), startRotation, share));
        co_await nextFrame();
    }
    finish();
}

void LookAtMyRagdoll::finish() {
    looking.stop();
    object().setLocalRotation(startRotation);
    // Forgotten here so that the next look does not turn towards an old body.
    target = nullptr;
}

void ActionFromSpectatorToNormal::StartAction() {
    // Whoever died a moment ago is no spectator yet, but their body is on its way all the same.
    if (auto* spectator = find<SpectatorController>())
        spectator->object().setActive(false);
    else if (const auto* networkChat = find<NetworkChat>())
        networkChat->CmdDestroyMyRagdoll(shared<Network>().localPlayer());
    auto* controller = ofLocalPlayer<FP_Controller>(runtime());
    // Without a target or a controller, only spectator mode ends and the health stays as it is.
    if (!targetToTp || !controller) return;
    Object& player = controller->object();
    teleportPlayer(player, targetToTp->position());
    // Keeps the yaw alone, so that the player stands upright.
    player.setRotation(euler(0, eulerAngles(player.rotation()).y, 0));

    const Ref health = ofLocalPlayer<PlayerHealth>(runtime());
    health->Raise();
    health->UndamageAble = true;
}

bool needsRevival(Runtime& runtime) {
    const auto* health = ofLocalPlayer<PlayerHealth>(runtime);
    return runtime.find<SpectatorController>() || (health && !health->IsAlive());
}

} // namespace game
