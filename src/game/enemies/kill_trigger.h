#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

class InventoryItem;

/// A monster's grip, on the host: it pulls in a dead body that touches it or is handed to it.
class TakeRagdollTrigger : public Networked {
public:
    /// How long it holds on.
    float secondsToDestroy = 1.35f;
    /// The body is dropped then, and not destroyed.
    bool releaseOnTimeout = false;

    void grip(Object& item);

private:
    void onTriggerEnter(Collider& other) override;
    Routine pullIn(Ref<Object> body);
    void releaseRagdoll();

    bool occupied = false;
    /// The last item that touched it, which is not taken twice running.
    Ref<Object> targetRagdoll;
    RoutineSlot pulling{this};
};

/// A volume that kills on touch. The victim's own phone decides, and tells the host whose body to expect.
class KillTriger : public Networked {
public:
    /// Runs on the victim's phone.
    Ref<Event> killPlayer;
    /// Where the body goes; may be unset.
    Ref<TakeRagdollTrigger> takeRagdoll;

protected:
    /// On the victim's phone, after the kill: for sending the monster's own command.
    virtual void reportKill() {}

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void expectBodyOf(Connection& sender, Ref<Identity> player);
    void OnRagdollSpawned(Identity& targetPlayer, Object& ragdollItem);

    Ref<Identity> killedPlayer;
    Command<Ref<Identity>> CmdSetKilledPlayer{this, Sender::AnyClient, &KillTriger::expectBodyOf};
};

} // namespace game
