#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// Two players who bump into each other are pushed apart, each on their own phone.
class PlayerPush : public Networked {
public:
    float pushForce = 0.35f;
    float drag = 8;
    /// The least time between two pushes given.
    float delay = 0.25f;
    bool notPushable = false;

    void ApplyPush(Vec3 direction);

private:
    void onStartClient() override { setEnabled(isLocalPlayer()); }
    void onControllerHit(const ControllerHit& hit) override;
    void onFrame() override;
    void relayPush(Vec3 pushDirectionForOther, Ref<Identity> otherPlayerNetId);
    void pushPlayer(Ref<Identity> playerId, Vec3 pushDirection);

    Vec3 currentVelocity;
    float lastTimePushed = 0;
    Command<Vec3, Ref<Identity>> CmdPushPlayers{this, Sender::Owner, &PlayerPush::relayPush};
    TargetCall<Ref<Identity>, Vec3> RpcApplyPush{this, &PlayerPush::pushPlayer};
};

} // namespace game
