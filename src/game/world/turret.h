#pragma once

#include "engine/net/networked.h"
#include "engine/physics/character_controller.h"
#include "game/common/event.h"

namespace game {

/// Sweeps its gun until it sees a player, winds up, and fires at everybody in a cone while it follows them.
/// The host decides and runs the events; the others see the gun turn.
class TurretBehavior : public Networked {
public:
    Ref<Event> preparingToAtackEvent;
    Ref<Event> startAtackEvent;
    /// Runs whenever it returns to sweeping, and when it starts.
    Ref<Event> stopAtackEvent;
    float damage = 50;
    float timeBeforeAtack = 1.5f;
    /// The seconds between two volleys.
    float checkPlayerFreshrate = 0.25f;
    float seeDistance = 27;
    /// Fires along its forward direction.
    Ref<Object> gun;
    /// Beside the gun; it is turned to the target to read the bearing.
    Ref<Object> targetRotation;
    float stepsPerSecond = 20;
    float followPlayerTime = 5;
    /// Of one sweep from side to side.
    float lookingForTargetTime = 3;
    /// Both are half-angles.
    float angleLimit = 50;
    float damageAngle = 25;

    void StartAtack(Object& player);

private:
    void onStartServer() override { stopAtack(); }
    void OnRotationChanged(float, float yaw) { gun->setLocalRotation(euler(0, yaw, 0)); }
    void stopAtack();
    Routine lookingForTarget();
    Routine RotateToAngle(float from, float to, float duration);
    Routine RotateToTarget();
    float bearingOfTarget();
    Routine atackPlayers();
    bool canSeePlayer(const Object& player) const;
    bool canDamagePlayer(const Ref<CharacterController>& player, float angle) const;
    void CmdDamagePlayer(Identity& player);
    void hurt(Ref<Object> player);

    Synced<float> gunYRotation{this, 0, &TurretBehavior::OnRotationChanged};
    Ref<Object> targetPlayer;
    bool isInAtackState = false;
    TargetCall<Ref<Object>> TargetRpcDamage{this, &TurretBehavior::hurt};
};

/// The volume in which a turret notices players. It exists on the host only.
class TurretTrigger : public Networked {
public:
    Ref<TurretBehavior> turret;

private:
    void onStartClient() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace game
