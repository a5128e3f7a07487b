#pragma once

#include "engine/physics/detail/simulation.h"
#include "engine/physics/rigid_body.h"

#include <set>

class btCollisionObject;

namespace engine::physics {

/// Moves the rigid bodies. Other colliders join its world only once a moving body has come near them, which
/// keeps that world small however large the level is.
class Dynamics {
public:
    struct Impact {
        Collider& collider;
        Collision collision;
    };

    explicit Dynamics(Simulation& simulation);
    ~Dynamics();

    void add(RigidBody& owner);
    void remove(RigidBody& owner);
    void add(BallJoint& owner);
    void remove(BallJoint& owner);
    /// The nearest live body on or above the object.
    RigidBody* bodyAbove(const Object& object) const;

    /// The proxy has been read from its collider again.
    void follow(Proxy& proxy);
    /// The proxy is about to go, or to change its form or role.
    void release(Proxy& proxy);

    /// Returns the contacts that began, once for each side.
    std::vector<Impact> step();

private:
    struct World;
    struct Body;
    struct Joint;

    Body* find(const RigidBody* owner) const;
    void rebuild(Body& body);
    void prepare(Body& body);
    void admitObstacles(const Body& body);
    void wakeAround(const btCollisionObject& object);
    void connect(Joint& joint);
    void loosen(Joint& joint);
    void withdraw(Body& body);
    void stopAtWalls(Body& body, const btVector3& from);
    std::vector<Impact> newImpacts();
    void moveObjects(std::vector<Body*> moved);

    Simulation& simulation_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::unordered_map<const Object*, Body*> bodiesByObject_;
    std::vector<std::unique_ptr<Joint>> joints_;
    std::unordered_map<const Proxy*, std::unique_ptr<btCollisionObject>> obstacles_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching_;
    std::unique_ptr<World> world_;
};

} // namespace engine::physics
