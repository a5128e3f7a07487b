/*
 * Makes objects follow others without changing the scene hierarchy, and keeps a moving platform in
 * step between peers. NetworkParenting either copies its parent's pose or adds the parent's
 * movement at each step, with `parent` set directly or through the owner hook. SyncMoveToPoint
 * glides its platform to the target and asks for a sync on arrival and on regained focus.
 */
#include "game/sync/network_parenting.h"

#include "game/common/carrying.h"
#include "game/sync/player_anchors.h"

namespace game {

void NetworkParenting::SetParent(Object& newParent, bool copy) {
    // A hand-over still waiting for its next frame would otherwise overwrite the new parent.
    handOver.stop();
    parent = newParent;
    // Without this starting point the first step would add the distance from some older position.
    parentPositionLastFrame = newParent.position();
    copyTransform = copy;
}

void NetworkParenting::SetPlayerOwner(Object& item, Object& owner) {
    parent = item.require<Carriable>().heldMesh();
    // The hook below points `parent` at the owner's hands; by the next frame the mesh is there too.
    handOver.run(followMeshNextFrame(parent));
    PlayerOwner = Ref(owner);
    isOwnedByPlayer = true;
    copyTransform = true;
}

void NetworkParenting::UnSetParent() {
    handOver.stop();
    PlayerOwner = nullptr;
    parent = nullptr;
    isOwnedByPlayer = false;
}

void NetworkParenting::onStep() {
    if (!parent) return;
    if (copyTransform) return object().setPose(parent->pose());
    // Only the change is added, so the offset stays: a parent going from x 2 to 5 moves this
    // object by 3.
    const Vec3 deltaPos = parent->position() - std::exchange(parentPositionLastFrame, parent->position());
    if (deltaPos != Vec3{}) object().translate(deltaPos);
}

void NetworkParenting::OnOwnerChange(Ref<Object>, Ref<Object> owner) {
    const auto* anchors = owner ? owner->get<InfoItemHolder>() : nullptr;
    parent = anchors ? anchors->ItemHolder : nullptr;
}

Routine NetworkParenting::followMeshNextFrame(Ref<Object> mesh) {
    co_await nextFrame();
    parent = mesh;
}

void SyncMoveToPoint::onFocus(bool hasFocus) {
    if (hasFocus) syncPosition();
}

void SyncMoveToPoint::syncPosition() {
    CmdSyncDoorState();
    after(delayToSync, [this] { CmdSyncDoorState(); });
}

Routine SyncMoveToPoint::glide() {
    constexpr float kArrivedDistance = 1e-5f;
    while (distance(platform->position(), target->position()) >= kArrivedDistance) {
        platform->setPosition(moveTowards(platform->position(), target->position(), speed * kStep));
        co_await nextStep();
    }
    syncPosition();
}

void SyncMoveToPoint::placePlatform(Vec3 position) {
    // The host keeps its platform where it is; only the other peers take the received position.
    if (isServer()) return;
    platform->setPosition(position);
    // An answer that left the host on the way can arrive after this copy has got there.
    if (isLive() && !gliding.isRunning() && position != target->position()) gliding.run(glide());
}

} // namespace game
