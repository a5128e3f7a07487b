#pragma once

#include "engine/nav/navigation.h"

namespace engine {
namespace nav {
class Walker;
}

/// Walks its object along paths on the nearest surface of its kind, and rides along when that surface moves.
/// Until there is such a surface it stands and keeps its destination. Agents do not avoid each other.
/// Disabling it lets go of the object and forgets the path.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    AgentKind kind = AgentKind::Default;
    float speed = 3.5f;
    float acceleration = 8;
    /// In degrees a second; zero leaves the object's rotation alone.
    float angularSpeed = 360;
    float stoppingDistance = 0;
    /// Slows down ahead of the path's end. A chaser is better off without.
    bool brakes = true;
    /// Stands still at once, but keeps its path.
    bool isStopped = false;
    /// Like `isStopped`, for something in its way rather than for whoever steers it.
    bool isBlocked = false;
    /// The object's height above the ground.
    float baseOffset = 0;

    /// Finds the path at once. Returns false when there is none, not even a partial one.
    bool setDestination(Vec3 destination);
    /// As it was asked for; without one, where the agent stands.
    Vec3 destination() const { return destination_.value_or(position()); }
    void resetPath();
    /// Until it has arrived.
    bool hasPath() const;
    /// That of the last destination, also after arriving.
    PathStatus pathStatus() const { return status_; }
    /// Along the path to its end.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }

    bool isOnSurface() const;
    /// Puts it on the ground nearest to `position`, without a path. Returns false when there is none.
    bool warp(Vec3 position);
    /// Pushes it along the ground, as far as there is ground.
    void move(Vec3 offset);

    void onFrame() override;
    void onDisable() override;

private:
    bool findFooting();
    void plan();
    void walk();
    void placeObject();
    float groundError(Vec3 feet) const;
    /// Exact below `enough`, and at least that otherwise.
    float remainingWithin(float enough) const;

    Ref<NavSurface> surface_;
    std::unique_ptr<nav::Walker> walker_;
    std::optional<Vec3> destination_;
    PathStatus status_ = PathStatus::Complete;
    Vec3 velocity_;
    /// The last direction of travel, and the speed along it.
    Vec3 heading_;
    float pace_ = 0;
    /// How far the real ground lies above the mesh here.
    float lift_ = 0;
    Vec3 placedAt_;
};

} // namespace engine
