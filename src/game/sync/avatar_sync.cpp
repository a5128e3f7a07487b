/*
 * Carries animation triggers, ladder speed and arm layer weights from the owner's avatar through
 * the host to the other copies. The owner plays its triggers at once, and its copy skips the
 * relayed ones so that they do not play twice. For late joiners the host replays the last body
 * pose and layer state that it remembers.
 */
#include "game/sync/avatar_sync.h"

#include "game/sync/local_player.h"

namespace game {

void PlayerNetworkAnimatorTrigger::SetTrigger(const std::string& triggerName, bool isHand) {
    if (!isLocalPlayer()) return;
    callAnimation(triggerName, isHand);
    if (network().isReady()) CmdSetTrigger(triggerName, isHand);
}

void PlayerNetworkAnimatorTrigger::SetAnimationSpeed(float speed, bool force) {
    animator->setFloat(kLadderSpeed, speed);
    // The local animator already has the speed, but an unforced one inside the interval is never
    // sent. A value that the others must receive has to be forced.
    if (!force && now() <= lastTimeSend) return;
    CmdSetAnimatorSpeed(speed);
    lastTimeSend = now() + timeOut;
}

void PlayerNetworkAnimatorTrigger::onStartClient() {
    constexpr float kPoseRequestDelay = 0.1f;
    if (!isLocalPlayer()) after(kPoseRequestDelay, [this] { CmdSyncAnimOnConnect(); });
}

void PlayerNetworkAnimatorTrigger::onDisable() {
    animator->resetTrigger(currentAnimation);
}

void PlayerNetworkAnimatorTrigger::callAnimation(const std::string& triggerName, bool isHand) {
    // A pose that has not been played yet must survive a hand trigger in the same frame.
    if (!isHand || currentAnimation != lastBodyPosition) animator->resetTrigger(currentAnimation);
    animator->setTrigger(triggerName);
    currentAnimation = triggerName;
    if (!isHand) lastBodyPosition = triggerName;
}

void PlayerNetworkAnimatorTrigger::playUnlessOwner(const std::string& triggerName, bool isHand) {
    if (!isLocalPlayer()) callAnimation(triggerName, isHand);
}

void PlayerNetworkAnimatorTrigger::replayPose() {
    // This goes to all clients, not just the newcomer; the owner's copy ignores the pose.
    RpcCallAnimation(lastBodyPosition, false);
    RpcUsingLayer(isUsingLayer);
}

void PlayerNetworkAnimatorTrigger::relayLayers(bool state) {
    RpcUsingLayer(state);
    isUsingLayer = state;
}

void PlayerNetworkAnimatorTrigger::weighLayers(bool state) {
    for (const int layer : {1, 2}) animator->setLayerWeight(layer, state ? 1 : 0);
}

void PlayerNetworkAnimatorTrigger::setSpeedUnlessOwner(float speed) {
    constexpr float kFastest = 1;
    if (!isLocalPlayer()) animator->setFloat(kLadderSpeed, clamp(speed, -kFastest, kFastest));
}

void ActionPlayerPlayNetworkAnimation::StartAction() {
    auto* trigger = ofLocalPlayer<PlayerNetworkAnimatorTrigger>(runtime());
    if (!trigger) return;
    trigger->CmdSetUsingLayer(useLayers);
    // The flag is inverted: a remembered animation goes in as not the hands', which makes it the
    // body pose.
    trigger->SetTrigger(animationName, !rememberPosition);
}

} // namespace game
