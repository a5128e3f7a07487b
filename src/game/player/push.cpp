/*
 * Gives two colliding players opposite shoves that die away. The local player's phone detects the
 * bump, applies its own push at once and asks the server to pass the other on to that player's
 * owner, where `notPushable` can still refuse it.
 */
#include "game/player/push.h"

#include "engine/physics/character_controller.h"

namespace game {

void PlayerPush::ApplyPush(Vec3 direction) {
    if (!notPushable) currentVelocity += direction * pushForce;
}

void PlayerPush::onControllerHit(const ControllerHit& hit) {
    const auto* other = hit.collider.object().get<PlayerPush>();
    // Each phone answers only for its own player, and `delay` keeps a lasting contact from adding
    // a push at every hit.
    if (!other || !isLocalPlayer() || now() < lastTimePushed) return;
    const Vec3 away = flattened(normalized(position() - hit.point));
    CmdPushPlayers(-away, other->identity());
    ApplyPush(away);
    lastTimePushed = now() + delay;
}

void PlayerPush::onFrame() {
    constexpr float kAtRest = 0.01f;
    if (length(currentVelocity) <= kAtRest) return;
    object().require<CharacterController>().move(currentVelocity * deltaTime());
    // At 50 frames a second, a drag of 8 takes 8 * 0.02 = 16% off the velocity each frame.
    currentVelocity = blend(currentVelocity, Vec3{}, drag * deltaTime());
}

void PlayerPush::relayPush(Vec3 pushDirectionForOther, Ref<Identity> otherPlayerNetId) {
    if (!otherPlayerNetId || !otherPlayerNetId->owner()) return;
    // It is a direction: a longer one would let a client throw another player across the map.
    RpcApplyPush(*otherPlayerNetId->owner(), otherPlayerNetId, moveTowards({}, pushDirectionForOther, 1));
}

void PlayerPush::pushPlayer(Ref<Identity> playerId, Vec3 pushDirection) {
    if (auto* push = playerId ? playerId->object().getInChildren<PlayerPush>() : nullptr)
        push->ApplyPush(pushDirection);
}

} // namespace game
