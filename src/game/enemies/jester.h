#pragma once

#include "game/enemies/facility_enemy.h"
#include "game/enemies/kill_trigger.h"
#include "game/enemies/network_animator.h"

namespace game {

/// Trails the players, winds itself up, and then hunts them until they have all left the facility.
class Jester : public FacilityEnemyBase {
public:
    Ref<Object> viewPoint;
    /// These three run on the host.
    Ref<Event> startCrankingEvent;
    Ref<Event> startAtackEvent;
    Ref<Event> startWanderingEvent;
    float runningSpeed = 14;
    float walkingSpeed = 4.5f;
    float accelerationForRunning = 1;
    float accelerationForWalking = 20;
    /// Below this speed it is shown standing.
    float minWalkMagnitude = 0.1f;
    Ref<NetworkAnimator> bodyAnimator;
    Ref<NetworkAnimator> headAnimator;
    LayerMask seeMask;

    static constexpr float kCrankTime = 40, kPopTime = 0.23f, kTearTime = 4;

    Command<> CmdOnPlayerKill{this, Sender::AnyClient, &Jester::onPlayerKilled};

private:
    void onStartServer() override;
    void onStartWandering();
    void onStartAtacking();
    void onEveryoneLeftFacility() { behavior.run(Wandering()); }
    void onPlayerKilled() { run(killPlayer()); }
    void chase() { behavior.run(FollowClosestPlayer(kNoTimeLimit, false)); }
    void updateBodyAnimation();
    void setAnimationSpeeds(float body, float head);
    Routine lookingForPlayers();
    Routine trail();
    Routine crankingPhase();
    Routine runAnimationSpeed();
    Routine killPlayer();

    RoutineSlot behavior{this};
    RoutineSlot sightPoll{this};
    RoutineSlot animationSpeed{this};
};

class JesterKillTrigger : public KillTriger {
public:
    Ref<Jester> jester;

private:
    void reportKill() override { jester->CmdOnPlayerKill(); }
};

/// May stand a figure on the facility's floor nearby, on this phone alone.
class SpawnJester : public Component {
public:
    /// In per cent.
    float chanceToSpawn = 40;
    Template jester;

private:
    void onStart() override;
    void onEnable() override;
    Routine spawnLater();
    std::optional<Vec3> findFloor() const;

    Ref<Object> jesterCashe;
};

} // namespace game
