#pragma once

#include "engine/anim/animator.h"
#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// Plays the local player's animation on every copy of the avatar, and gives late joiners its pose.
class PlayerNetworkAnimatorTrigger : public Networked {
public:
    static constexpr std::string_view kLadderSpeed = "ladder speed";

    Ref<Animator> animator;
    /// The least time between two ladder speeds that are not forced.
    float timeOut = 0.2f;

    /// Only on the local player's copy. A trigger that is not the hands' becomes the pose.
    void SetTrigger(const std::string& triggerName, bool isHand);
    void SetAnimationSpeed(float speed, bool force);
    const std::string& BodyPosition() const { return lastBodyPosition; }

private:
    using Self = PlayerNetworkAnimatorTrigger;

    void onStartClient() override;
    void onDisable() override;
    void callAnimation(const std::string& triggerName, bool isHand);
    void playUnlessOwner(const std::string& triggerName, bool isHand);
    void replayPose();
    void relayLayers(bool state);
    void weighLayers(bool state);
    void setSpeedUnlessOwner(float speed);

    std::string currentAnimation = "idle";
    std::string lastBodyPosition = "idle";
    bool isUsingLayer = true;
    float lastTimeSend = 0;

    ClientCall<std::string, bool> RpcCallAnimation{this, &Self::playUnlessOwner};
    ClientCall<bool> RpcUsingLayer{this, &Self::weighLayers};
    ClientCall<float> RpcSetAnimatorSpeed{this, &Self::setSpeedUnlessOwner};
    Command<std::string, bool> CmdSetTrigger{this, Sender::Owner, &Self::RpcCallAnimation};
    Command<> CmdSyncAnimOnConnect{this, Sender::AnyClient, &Self::replayPose};
    Command<float> CmdSetAnimatorSpeed{this, Sender::Owner, &Self::RpcSetAnimatorSpeed};

public:
    /// Switches the two arm layers on or off on every copy.
    Command<bool> CmdSetUsingLayer{this, Sender::Owner, &Self::relayLayers};
};

class ActionPlayerPlayNetworkAnimation : public PlainAction {
public:
    std::string animationName;
    bool useLayers = true;
    /// Late joiners are given this animation.
    bool rememberPosition = false;

    void StartAction() override;
};

} // namespace game
