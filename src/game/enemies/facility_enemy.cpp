/*
 * Gives the facility's monsters their movement: following the closest player, sweeping the door
 * cells of the rooms, and picking a point away from players. The rooms are collected once on the
 * host, and each sweep works on a copy that shrinks as rooms are used up. Each routine fires its
 * start signal before it sets a destination, so a subclass can adjust speed and animation first.
 */
#include "game/enemies/facility_enemy.h"

#include "game/world/facility_generator.h"

#include <algorithm>

namespace game {

void FacilityEnemyBase::onStartServer() {
    // The rooms that only lend their light to the real ones are not networked.
    for (Room* room : findAll<Room>())
        if (room->netId()) facilityRooms.emplace_back(room);
    facilityGenerator = find<FacilityGenerator>();
}

Routine FacilityEnemyBase::FollowClosestPlayer(float timeToFollow, bool breakIfUnreachable) {
    constexpr float kRepathDistance = 0.2f;
    OnStartFollowingClosestPlayer();
    Vec3 lastTarget;
    // The limit is tested between waits, so a follow can overrun it: with 2.5 seconds and an
    // update of 1, it looks at 0, 1 and 2 and ends at 3.
    for (const float start = now(); timeToFollow == kNoTimeLimit || now() - start < timeToFollow;) {
        const Vec3 target = GetClosestPlayer().position();
        if (distanceTo(target) > leftFacilityDistance)
            OnEveryoneLeftFacility(); // a handler may have chosen another destination
        else if (stopIfTargetUnreachable || distance(target, lastTarget) > kRepathDistance)
            setDestination(lastTarget = target);
        co_await seconds(followTargetUpdate);
        if (breakIfUnreachable && navMeshAgent->pathStatus() == PathStatus::Partial) co_return;
    }
}

Routine FacilityEnemyBase::Wandering() {
    OnStartWandering();
    for (;;) {
        checkedGridPoints.clear();
        unCheckedRooms = facilityRooms;
        // It always heads for the cell that it picked one arrival earlier.
        std::optional<Vec3> target = getClosestUncheckedPoint(), next = getClosestUncheckedPoint();
        // When the sweep finds fewer than two cells, nothing below would suspend, and without this
        // wait the endless loop would never give up control.
        if (!next) co_await seconds(followTargetUpdate);
        while (next) {
            co_await walkTo(*target);
            target = std::exchange(next, getClosestUncheckedPoint());
        }
    }
}

// It has no time limit: it ends on arrival or when the routine is stopped from outside. It lets at
// least one frame pass even if the monster is already there.
Routine FacilityEnemyBase::walkTo(Vec3 target) {
    setDestination(target);
    do co_await nextFrame();
    while (distanceTo(target) >= PrecisionDistance);
}

// Takes the closest room to where the monster stands now, then that room's closest unchecked cell,
// and marks the cell as checked at once. A room is dropped only when it has no such cell left, and
// no value means that the sweep is used up.
std::optional<Vec3> FacilityEnemyBase::getClosestUncheckedPoint() {
    const auto remoteness = [this](const auto& place) { return distanceTo(place->position()); };
    while (!unCheckedRooms.empty()) {
        const auto room = std::ranges::min_element(unCheckedRooms, {}, remoteness);
        std::vector<GridPoint*> cells = (*room)->doorCells();
        for (const Ref<Component>& checked : checkedGridPoints) std::erase(cells, checked.get());
        if (!cells.empty())
            return checkedGridPoints.emplace_back(std::ranges::min(cells, {}, remoteness))->position();
        unCheckedRooms.erase(room);
    }
    return std::nullopt;
}

// For a minimum of 10, it wants a point less than 15 from the monster and more than 10 from the
// player closest to the monster. If 15 draws all fail, the last one is returned regardless, so
// callers cannot rely on the distance.
Vec3 FacilityEnemyBase::GetPositionAwayFromPlayers(float minDistanceToPlayer) const {
    constexpr int kTries = 15;
    constexpr float kFarthest = 1.5f;
    Vec3 point;
    for (int i = 0; i < kTries && isServer(); ++i) {
        point = facilityGenerator->GetRandomeGridPointPosition();
        if (distanceTo(point) < kFarthest * minDistanceToPlayer &&
            distance(point, GetClosestPlayer().position()) > minDistanceToPlayer)
            break;
    }
    return point;
}

} // namespace game
