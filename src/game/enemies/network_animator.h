#pragma once

#include "engine/anim/animator.h"
#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// Plays the host's choice of a monster's animation on every peer, late joiners too. Clients cannot set it.
class NetworkAnimator : public Networked {
public:
    Ref<Animator> animator;

    /// Nothing happens when that is the current one.
    void SetTrigger(const std::string& triggerName);
    /// Plays it again when that is the current one.
    void RepeatTriggeredAnimation(const std::string& triggerName);
    void SetSpeed(float speed);
    const std::string& CurrentAnimation() const { return currentTrigger; }

private:
    void onStartClient() override;
    void onTriggerChange(const std::string& before, const std::string& trigger);
    void onSpeedChange(float, float speed) { animator->speed = speed; }
    void repeat(const std::string& trigger) { onTriggerChange(trigger, trigger); }

    Synced<std::string> currentTrigger{this, "", &NetworkAnimator::onTriggerChange};
    Synced<float> animatorSpeed{this, 1, &NetworkAnimator::onSpeedChange};
    ClientCall<std::string> RpcRepeatTriggeredAnimation{this, &NetworkAnimator::repeat};
};

} // namespace game
