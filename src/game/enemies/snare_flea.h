#pragma once

#include "engine/audio/sound_source.h"
#include "game/enemies/facility_enemy.h"
#include "game/enemies/network_animator.h"

namespace game {

class InfoItemHolder;
class webRenderer;

/// Hides on a ceiling, drops onto the head of whoever walks below, and rides it. Its root stays on the floor;
/// its body climbs and rides. The victim's phone starts and ends a ride, and every phone places the body.
class SnareFlea : public FacilityEnemyBase {
public:
    Ref<Object> body;
    /// Watches the floor below its nest.
    Ref<Object> agroTrigger;
    Ref<Object> mesh;
    /// Active on the victim's phone alone.
    Ref<Object> damageTrigger;
    Ref<webRenderer> webShootRenderer;
    /// Ceilings and floors.
    LayerMask webShootMask;
    Ref<NetworkAnimator> networkAnimator;
    /// On the victim's phone, at the grab.
    Ref<Event> dropItemsEvent;

    Synced<Ref<Identity>> targetPlayer{this, {}, &SnareFlea::OnTargetPlayerChanged};
    /// It may grab.
    Synced<bool> isHunting{this, true};
    Synced<bool> isDead{this, false, &SnareFlea::OnDeadHook};
    Synced<bool> hasCriticalHealth{this};

    // On the phone whose player came near, or touched it.
    void OnAttackTriggerActivated();
    void Attack(Identity& player);

    // The events of its health.
    void OnCriticalHealth();
    void OnDeath();

    // The events of the hunt animation.
    void ShootWeb();
    void LerpToCeliling();

private:
    void onStartServer() override;
    std::optional<Vec3> surfaceFromBody(Vec3 direction) const;
    void setAgroTriggerActivity(bool active) { agroTrigger->setActive(active); }
    Routine selectAttackType();
    void OnTargetPlayerChanged(Ref<Identity> before, Ref<Identity> player);
    void OnDeadHook(bool, bool) { endRide(); }
    Routine attacking(Ref<InfoItemHolder> victim);
    Routine rideLocalPlayer(Ref<Object> head);
    void placeOnHead(const Pose& pose);
    void endRide();

    // The rest is the host's.
    void setTargetPlayer(Connection& sender, Ref<Identity> player);
    void runFromPlayers();
    void startChase();
    void bringRootBelowBody();
    Routine runAwayFromPlayers();
    Routine followTargetPlayer();
    Routine nesting();

    float distanceToCeliling = 3;
    RoutineSlot attackingPlayer{this};
    RoutineSlot behavior{this};
    Command<Ref<Identity>> CmdSetTargetPlayer{this, Sender::AnyClient, &SnareFlea::setTargetPlayer};
    Command<> CmdRunFromPlayers{this, Sender::AnyClient, &SnareFlea::runFromPlayers};
    Command<> CmdFollowTargetPlayer{this, Sender::AnyClient, &SnareFlea::startChase};
    ClientCall<bool> RpcSetAgroTriggerActivity{this, &SnareFlea::setAgroTriggerActivity};
};

class SnareFleaBodyTrigger : public Component {
public:
    Ref<SnareFlea> snareFlea;

private:
    void onTriggerEnter(Collider& other) override;
};

/// What the flea's animator switches, on every peer, as it enters and leaves its states.
class SnareFleaAnimationStateHandler : public Networked {
public:
    Ref<Object> WalkSoundLoop;
    Ref<Object> EatingSoundLoop;
    Ref<Object> DamageTrigger;
    Ref<Object> HuntTrigger;
    Ref<Object> Body;
    Ref<SoundSource> HitGround;
    Ref<Collider> BodyColider;
    Ref<Collider> OpenDoorColider;
    /// Synchronizes the body's pose.
    Ref<Component> localNetworkTransform;

    void StartHuntingState() { setTouchable(false); }
    void EndHuntingState() { setTouchable(true); }
    void StartAttackState();
    void EndAttackState();
    void StartWalkingState();
    void EndWalkingState();

private:
    void setTouchable(bool isTouchable);
    void playHitSound() { HitGround->play(); }
    Routine lerpBodyToZero();

    RoutineSlot bodyReturn{this};
    ClientCall<> RpcPlayHitSound{this, &SnareFleaAnimationStateHandler::playHitSound};
};

} // namespace game
