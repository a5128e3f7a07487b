#pragma once

#include "game/enemies/enemy_base.h"
#include "game/enemies/network_animator.h"

namespace game {

class FP_Controller;

/// Patrols the open, stares at whoever it spots, runs them down and eats them.
class Giant : public EnemyBase {
public:
    /// This phone's player is in a giant's hand. Clearing it sets them free in the next frame.
    static bool& IsEatingPlayer(Runtime& runtime) { return runtime.shared<Meal>().isOn; }

    /// On the host.
    Ref<Event> spawnEvent;
    float runningSpeed = 7;
    float walkingSpeed = 5.5f;
    Ref<NetworkAnimator> networkAnimator;
    Ref<Object> giantVeiwPoint;
    Ref<Object> giantHand;
    LayerMask seeMask;

    /// On the phone of the player whom it has caught.
    void OnStartEatingPlayer() { CmdEatPlayer(); }
    bool holdsLocalPlayer() const { return held && IsEatingPlayer(runtime()); }

private:
    struct Meal {
        bool isOn = false;
    };

    static constexpr float viewAngle = 85;
    static constexpr float seeDistance = 120;
    static constexpr float timeToLoseInterest = 4.2f;

    void onStart() override;
    void onDestroy() override { release(); }

    void changePhase(Routine phase) { behavior.run(std::move(phase)); }
    bool seesAnybody() const { return CanSeePlayers(*giantVeiwPoint, viewAngle, seeMask); }
    bool canISeeMyTarget(const Object& player) const;
    Object* getPlayerICanSee() const;
    bool spotPlayers();

    Routine wake();
    Routine roaming();
    Routine goTo(Vec3 target);
    Routine lookOut();
    Routine chasing(Ref<Object> target);
    Routine runAfter(Ref<Object> target);
    void eat(Connection& victim);
    Routine killingAnim();

    void pickUpLocalPlayer();
    Routine stickPlayerToHand();
    void release();

    RoutineSlot behavior{this};
    float lastTimeSawPlayer = 0;
    /// These count on the victim's phone.
    bool isHolding = false;
    Ref<FP_Controller> held;
    Quat startPlayerRotation;
    RoutineSlot holding{this};

    Command<> CmdEatPlayer{this, Sender::AnyClient, &Giant::eat};
    TargetCall<> TargetRpcStickPlayerToHand{this, &Giant::pickUpLocalPlayer};
};

} // namespace game
