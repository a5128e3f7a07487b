#pragma once

#include "game/enemies/enemy_base.h"

#include <optional>

namespace game {

class FacilityGenerator;
class Room;

/// A monster of the facility: it can follow the players, sweep the rooms, and find a place to hide.
class FacilityEnemyBase : public EnemyBase {
public:
    static constexpr float leftFacilityDistance = 400;
    static constexpr float kNoTimeLimit = 0;

    /// A follow renews its path even while the target stands still.
    bool stopIfTargetUnreachable = false;
    /// How often a follow looks at its target, in seconds.
    float followTargetUpdate = 1;
    /// A place counts as reached from this far.
    float PrecisionDistance = 4;

protected:
    Signal<> OnStartFollowingClosestPlayer;
    Signal<> OnStartWandering;
    /// At each look of a follow, until a handler ends that.
    Signal<> OnEveryoneLeftFacility;

    /// An override calls it first.
    void onStartServer() override;

    Routine FollowClosestPlayer(float timeToFollow, bool breakIfUnreachable);
    /// Visits the door cells, room after room, without end.
    Routine Wandering();
    Routine walkTo(Vec3 target);
    Vec3 GetPositionAwayFromPlayers(float minDistanceToPlayer) const;

private:
    std::optional<Vec3> getClosestUncheckedPoint();

    std::vector<Ref<Room>> facilityRooms;
    std::vector<Ref<Component>> checkedGridPoints;
    std::vector<Ref<Room>> unCheckedRooms;
    Ref<FacilityGenerator> facilityGenerator;
};

} // namespace game
