#pragma once

#include "engine/nav/nav_agent.h"
#include "engine/net/networked.h"
#include "engine/physics/character_controller.h"
#include "game/common/event.h"

namespace game {

using Players = std::vector<Ref<CharacterController>>;

/// The bodies of all who are in the game now, the dead too.
Players everyPlayer(Runtime& runtime);
/// The earliest of the closest living ones, or null.
Object* closestOf(const Players& players, Vec3 point);

/// A monster. The host alone decides for it and steers its agent; it keeps what it is doing in a
/// `RoutineSlot`, so that starting one behaviour ends the last.
class EnemyBase : public Networked {
public:
    Ref<NavAgent> navMeshAgent;
    /// Those who were in the game when it appeared.
    Players ActivePlayers;

    // These two do nothing while the agent is off, as it is on every client.
    void setDestination(Vec3 target);
    void StopMoving();

    /// The body of this phone's own player, alive or not; null before that has been spawned.
    Object* LocalPlayer() const;
    /// For the host. It is the host's own player when nobody is alive.
    Object& GetClosestPlayer() const;
    float distanceTo(Vec3 point) const { return distance(position(), point); }
    float distanceToClosestPlayer() const { return distanceTo(GetClosestPlayer().position()); }
    /// A point on open ground, in each of x and z between half that far and that far away.
    Vec3 GetPointNearMe(float maxDistanceForWandering) const;
    /// `viewAngle` is half the cone. An empty mask means all layers.
    bool CanSeePlayers(const Object& viewPoint, float viewAngle, LayerMask seeMask) const;

protected:
    void onCreate() override;
};

/// Sand that is clear of the map's border by `margin`.
bool isOpenGround(const Component& asker, const Collider& ground, Vec3 point, float margin);

} // namespace game
