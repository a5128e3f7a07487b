/*
 * Carries the host's trigger and speed in synchronized fields whose hooks drive the animator, with
 * a client call for replays.
 */
#include "game/enemies/network_animator.h"

namespace game {

void NetworkAnimator::SetTrigger(const std::string& triggerName) {
    if (isServer()) currentTrigger = triggerName;
}

void NetworkAnimator::RepeatTriggeredAnimation(const std::string& triggerName) {
    // An equal value would not run the hook, so a replay needs its own call.
    if (isServer() && triggerName == CurrentAnimation()) return RpcRepeatTriggeredAnimation(triggerName);
    SetTrigger(triggerName);
}

void NetworkAnimator::SetSpeed(float speed) {
    if (isServer()) animatorSpeed = speed;
}

void NetworkAnimator::onStartClient() {
    repeat(currentTrigger);
    animator->speed = animatorSpeed;
}

void NetworkAnimator::onTriggerChange(const std::string& before, const std::string& trigger) {
    if (trigger.empty()) return;
    // A trigger not yet consumed could otherwise still fire after the new one.
    animator->resetTrigger(before);
    animator->setTrigger(trigger);
}

} // namespace game
