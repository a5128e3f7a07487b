#pragma once

#include "game/enemies/facility_enemy.h"
#include "game/enemies/network_animator.h"

namespace game {

/// Creeps after the closest player, unless there is music to dance to.
class Blob : public FacilityEnemyBase {
public:
    /// It stops this far from the music.
    float distanceToListenMusic = 7;
    float regularSpeed = 0;
    float excitedSpeed = 0;
    Ref<NetworkAnimator> networkAnimator;

private:
    void onStart() override;
    void handleMusicDetect(Vec3 source, float range);
    void onStartFollowingClosestPlayer();
    Routine danceBehavior();

    float lastTimeHeardMusic = 0;
    Vec3 lastHeardPosition;
    RoutineSlot followPlayersCoroutine{this};
    RoutineSlot danceCoroutine{this};
};

} // namespace game
