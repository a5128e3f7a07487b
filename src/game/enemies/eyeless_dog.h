/*
 * Holds the state of a dog that the host steers, in slots that let its activities overlap: a
 * behaviour, the fall of suspicion, a lunge and the growl. Kill reports come in from the phone of
 * the player who was touched, through the trigger's command, and growls go out by client calls.
 */
#pragma once

#include "engine/audio/sound_source.h"
#include "game/enemies/enemy_base.h"
#include "game/enemies/kill_trigger.h"
#include "game/enemies/network_animator.h"

namespace game {

/// Hunts by hearing alone: noises raise its suspicion, and silence lets that fall again.
class EyelessDog : public EnemyBase {
public:
    // None covers waking, killing and death, when no behaviour has been picked. It equals no real
    // phase, so the next setState starts its routine.
    enum class DogPhase { None, Calm, Suspicious, Aggro };

    /// The animator layer of the quiet growl.
    static constexpr int kGrowlLayer = 1;

    /// On the host.
    Ref<Event> spawnEvent;
    Ref<NetworkAnimator> networkAnimator;
    Ref<Animator> animator;
    Ref<SoundSource> quietRoar;
    float walkSpeed = 1.5f;
    float runSpeed = 3;
    float killAnimationDuration = 5;
    /// Multiplies the range of every noise.
    float hearingStrength = 1;

    /// As the host knows it.
    DogPhase phase() const { return currentPhase; }
    void OnDeath();

    Command<> CmdOnKillPlayer{this, Sender::AnyClient, &EyelessDog::startKill};

private:
    // Serves both as the distance of arrival and as the range within which a lunge needs no aim.
    static constexpr float precisionDistance = 2.7f;
    static constexpr float behaviorUpdateInterval = 0.2f;
    static constexpr float suspicionDecreaseInterval = 3;

    void onStart() override;
    Routine wake();
    void HandleSoundDetected(Vec3 soundPosition, float soundRange);
    void suspect(Vec3 place, int suspicion);
    void onSuspicionChange();
    Routine decreaseSuspicionOverTime();

    void setState(DogPhase phase, Routine behavior);
    Routine calmBehavior();
    Routine goingToTarget(Vec3 target, bool followsNoise);
    Routine suspiciousBehavior();
    Routine aggroBehavior();
    void alertNearbyDogs();
    bool canLunge() const;
    // True during the skid and the recovery too, as the slot runs until the whole routine ends.
    bool isLunging() const { return lungeCoroutine.isRunning(); }
    Routine LungeRoutine();
    void startKill();
    Routine killPlayerRoutine();

    void startGrowl() { quietRoarCoroutine.run(overlayRoarAnimation()); }
    void stopGrowl();
    Routine overlayRoarAnimation();

    DogPhase currentPhase = DogPhase::None;
    // Between 0 and 15, and changed on the host alone.
    int currentSuspicion = 0;
    Vec3 lastHeardPosition;
    bool isKilling = false;
    bool isDead = false;
    RoutineSlot currentBehavior{this};
    RoutineSlot suspicionDecrease{this};
    // Apart from currentBehavior, so that the aggro loop can start a lunge without ending itself.
    RoutineSlot lungeCoroutine{this};
    // Runs where the growl calls arrive, not as part of the host's decisions.
    RoutineSlot quietRoarCoroutine{this};

    ClientCall<> RpcQuietGrowl{this, &EyelessDog::startGrowl};
    ClientCall<> RpcStopQuietGrowl{this, &EyelessDog::stopGrowl};
};

class EyelessDogTrigger : public KillTriger {
public:
    Ref<EyelessDog> eyelessDog;

private:
    void reportKill() override { eyelessDog->CmdOnKillPlayer(); }
};

} // namespace game
