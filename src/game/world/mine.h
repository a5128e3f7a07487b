#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// Arms under the local player's foot and goes off when they step away.
class MineTrigger : public Networked {
public:
    Template explosionPrefab;
    Ref<Event> activateEvent;
    Ref<Event> stepOffEvent;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void relayExplosion(Connection& sender, NetId walker);
    Routine vanishNextFrame();
    void showUnlessWalker(NetId walker);
    void showExplosion();

    Command<NetId> CmdExplode{this, Sender::AnyClient, &MineTrigger::relayExplosion};
    ClientCall<NetId> RpcExplode{this, &MineTrigger::showUnlessWalker};
    bool alreadyExploded = false;
};

class ExplosibleTag : public Component {};

} // namespace game
