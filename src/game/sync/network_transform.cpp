#include "game/sync/network_transform.h"

namespace game {
namespace {

/// A larger gap is a teleport, not a walk.
constexpr float kJumpDistance = 15;
/// A follower this close has arrived; leaving it alone lets it, and its colliders, rest.
constexpr float kArrivedDistance = 1e-4f;

} // namespace

void PoseSync::onStartServer() {
    const Pose pose = currentPose();
    publish(pose.position, pose.rotation);
}

void PoseSync::onStartClient() {
    if (!isMover() && !isServer()) place({serverPosition, serverRotation});
}

void PoseSync::onStep() {
    if (netId()) isMover() ? sendIfMoved() : follow();
}

void PoseSync::onFocus(bool hasFocus) {
    if (hasFocus && netId()) place({serverPosition, serverRotation});
}

void PoseSync::resendTo(Connection& client) const {
    if (netId()) TargetRpcPlace(client, serverPosition, serverRotation);
}

void PoseSync::placeUnlessMover(Vec3 position, Quat rotation) {
    // What arrived before this is older, and gliding through it would show the others where they were.
    if (!isMover()) place({position, rotation});
}

Pose PoseSync::currentPose() const {
    return space == Space::World ? object().pose() : Pose{object().localPosition(), object().localRotation()};
}

void PoseSync::place(const Pose& pose) {
    if (space == Space::World) return object().setPose(pose);
    object().setLocalPosition(pose.position);
    object().setLocalRotation(pose.rotation);
}

void PoseSync::sendIfMoved() {
    if (now() - lastSendTime <= sendRate) return;
    const auto [position, rotation] = currentPose();
    if (distance(position, lastSentPosition) <= positionThreshold &&
        angleBetween(rotation, lastSentRotation) <= rotationThreshold)
        return;
    mover == Mover::Owner ? CmdSendTransform(position, rotation) : publish(position, rotation);
    lastSentPosition = position;
    lastSentRotation = rotation;
    lastSendTime = now();
}

void PoseSync::follow() {
    const auto [position, rotation] = currentPose();
    const float gap = distance(position, serverPosition.get());
    if (gap > kJumpDistance) return place({serverPosition, serverRotation});
    if (gap < kArrivedDistance && angleBetween(rotation, serverRotation) == 0) return;
    place(
        {blend(position, serverPosition.get(), lerpSpeed), blend(rotation, serverRotation.get(), lerpSpeed)});
}

void PoseSync::publish(Vec3 position, Quat rotation) {
    serverPosition = position;
    serverRotation = glm::normalize(rotation);
}

} // namespace game
