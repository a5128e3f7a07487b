#pragma once

#include "game/enemies/facility_enemy.h"

namespace game {

/// Moves only while nobody looks at it. Each phone tells the host when its player starts or stops looking,
/// and shows the result without waiting for the answer.
class CoilHead : public FacilityEnemyBase {
public:
    Synced<bool> isSpecteded{this, false, &CoilHead::onSpectededStateChange};

    /// It freezes and thaws; on every peer.
    Ref<Event> spectededEvent;
    Ref<Event> unSpectededEvent;
    /// On the host.
    Ref<Event> wanderingEvent;
    Ref<Event> followingEvent;
    /// It chases, and a look counts, within this distance.
    float aggroDistance = 35;
    float wanderingSpeed = 3;
    float atackSpeed = 11;
    Ref<Object> veiwPoint;
    LayerMask layerMask;

    /// For its kill trigger.
    void CmdOnPlayerKill() { CmdOnPlayerKilled(); }

private:
    static constexpr float raycastRefreshRate = 0.1f;

    void onStartServer() override;
    void onStartClient() override;

    bool isPlayerSpectating(const Object* playerHead) const;
    bool isAnyoneSpectating(const Identity* ignoredPlayer = nullptr) const;
    Routine CheckIfLocalPlayerSpectating();
    void localAnimPrediction();
    void showFrozen(bool isFrozen);
    void onSpectededStateChange(bool before, bool isWatched);

    // The rest is the host's.
    void updateSpectatingState(Connection& sender, bool isWatching, Ref<Identity> player);
    /// By the word of a living player, or by the host's own test.
    bool isStillWatched(const Identity* ignoredPlayer = nullptr) const;
    void onStartWandering();
    void onStartFollowing();
    void onEveryoneLeftFacility();
    void onPlayerKilled() { killDelay.run(pauseAfterKill()); }
    Routine standStill();
    Routine CheckIfCanSeePlayers();
    Routine pauseAfterKill();

    bool localPlayerSpectetedState = false;
    /// Whether this phone shows it frozen.
    bool localPrediction = false;
    float predictionTime = 0;
    Players watchers;
    RoutineSlot behavior{this};
    RoutineSlot lookingForPlayers{this};
    RoutineSlot killDelay{this};
    Command<bool, Ref<Identity>> CmdUpdateSpectatingState{this, Sender::AnyClient,
                                                          &CoilHead::updateSpectatingState};
    Command<> CmdOnPlayerKilled{this, Sender::AnyClient, &CoilHead::onPlayerKilled};
};

} // namespace game
