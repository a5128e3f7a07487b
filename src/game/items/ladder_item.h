#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "game/items/item.h"

namespace game {

class FP_Controller;

/// A ladder that is set down, extends, tips forward until it leans on something, and later closes again.
/// The host moves it; every peer runs its timing.
class ladderItem : public Networked {
public:
    LayerMask groundLayer;
    /// Its top and its foot; the up axis of each points along it.
    Ref<Object> ladderEdge;
    Ref<Object> ladderBottom;
    Ref<Animator> animator;
    Ref<Event> closeEvent;
    Ref<Event> useEvent;
    Ref<Event> closeAlarmEvent;
    Ref<Event> hitFloorEvent;
    /// It has come to rest. Unlike `hitFloorEvent`, this also runs for whoever was not there to see it fall.
    Ref<Event> standEvent;
    /// On while it tips over.
    Ref<Object> killPlayerTrigger;
    std::string extendAnimationSpeed = "extendSpeed";
    float delayBeforeClose = 17;
    float delayBeforeOpen = 1.7f;
    float alarmDelay = 3;
    float dropDistance = 0.65f;
    float dropOffset = 0.055f;

    void OnLocalPickUp();
    void OnDrop() { owned = false; }
    void OnUse();

private:
    using Self = ladderItem;

    std::optional<Hit> cast(Vec3 from, Vec3 direction, float reach) const;
    float length() const { return distance(ladderBottom->position(), ladderEdge->position()); }
    Vec3 dropPoint(const Object& player) const;
    void deploy(Vec3 point, Quat rotation);
    void relayPickUp();
    Routine slide(Pose goal);
    void startTimer() { waitToCloseCoroutine.run(openThenClose()); }
    Routine openThenClose();
    Routine open();
    Routine tipOver();
    void hitFloor();
    void onStandingChanged(float before, float hostLength);
    Routine stand(float hostLength);
    void closeLadder();
    void putAway();
    void playDropSound() { object().require<PlaySoundOnCollision>().playSound(); }

    RoutineSlot waitToCloseCoroutine{this};
    RoutineSlot lerpCoroutine{this};
    RoutineSlot openLadderCoroutine{this};
    bool owned = false;
    bool isOpen = false;

    /// Zero unless it stands. A peer that joins, stalls or changes scenes meanwhile catches up by this.
    Synced<float> standingLength{this, 0, &Self::onStandingChanged};
    Command<Vec3, Quat> CmdUseLadder{this, Sender::AnyClient, &Self::deploy};
    Command<> CmdPickUpLadder{this, Sender::AnyClient, &Self::relayPickUp};
    ClientCall<> RpcUseLadder{this, &Self::startTimer};
    ClientCall<> RpcPickUpLadder{this, &Self::putAway};
    ClientCall<> RpcPlayDropSound{this, &Self::playDropSound};
    ClientCall<> RpcCloseEvent{this, &Self::putAway};
    ClientCall<> RpcHitFloorEvent{this, &Self::hitFloor};
};

/// A volume in which the local player walks up any slope: the steeper it stands, the slower.
class climbTrigger : public Component {
public:
    float maxSlopeLimit = 90;

private:
    /// One for all ladders, or the second of two that overlap would take the first one's limit for normal.
    struct Normal {
        float defaultSlopeLimit = 0;
    };

    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onStep() override;
    void onDisable() override { release(); }
    void release();

    Ref<FP_Controller> controller;
};

} // namespace game
