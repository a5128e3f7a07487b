#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// Makes an object ride on a moving one without becoming its child, and records which player holds an item.
/// The following happens on the host, and for a player's own object on that player's phone.
class NetworkParenting : public Networked {
public:
    /// What it follows. Local to this peer.
    Ref<Object> parent;
    Synced<Ref<Object>> PlayerOwner{this, {}, &NetworkParenting::OnOwnerChange};
    Synced<bool> isOwnedByPlayer{this};

    /// With `copy` it takes the parent's whole pose; without, it only adds the parent's movement.
    void SetParent(Object& newParent, bool copy);
    /// On the host: the item follows its mesh, which is in the owner's hand.
    void SetPlayerOwner(Object& item, Object& owner);
    void UnSetParent();

private:
    void onStartClient() override { setEnabled(isServer() || isLocalPlayer()); }
    void onStep() override;
    void OnOwnerChange(Ref<Object> before, Ref<Object> owner);
    Routine followMeshNextFrame(Ref<Object> mesh);

    Vec3 parentPositionLastFrame;
    bool copyTransform = false;
    RoutineSlot handOver{this};
};

/// A platform that glides to its target on every peer each time it is enabled; the host corrects the others.
class SyncMoveToPoint : public Networked {
public:
    Ref<Object> target;
    Ref<Object> platform;
    float speed = 1;
    float delayToSync = 1;

private:
    void onStartClient() override { syncPosition(); }
    void onEnable() override { gliding.run(glide()); }
    void onFocus(bool hasFocus) override;
    void syncPosition();
    Routine glide();
    void replayTo(Connection& sender) { TargetRpcSyncState(sender, platform->position()); }
    void placePlatform(Vec3 position);

    Command<> CmdSyncDoorState{this, Sender::AnyClient, &SyncMoveToPoint::replayTo};
    TargetCall<Vec3> TargetRpcSyncState{this, &SyncMoveToPoint::placePlatform};
    RoutineSlot gliding{this};
};

} // namespace game
