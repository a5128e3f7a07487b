#pragma once

#include "engine/physics/collider.h"

namespace engine {
namespace physics {
class Dynamics;
}

/// The start of a contact, as one of its two sides sees it.
struct Collision {
    /// The other side.
    Collider& collider;
    Vec3 point;
    /// Away from the other side.
    Vec3 normal;
};

/// Moves its object under gravity and contacts. It owns the colliders on and below its object, down to the
/// next body. Setting the object's pose teleports it. At rest it falls asleep and costs nothing.
class RigidBody : public Component {
public:
    // A sleeping body notices a change of these when it wakes.
    float mass = 1;
    /// The rates, per second, at which motion and spin die away.
    float drag = 0;
    float angularDrag = 0.05f;
    bool usesGravity = true;
    bool freezesRotation = false;
    /// Checks the whole way of a fast step, so that it cannot pass through a thin wall.
    bool isContinuous = true;

    /// A kinematic body moves only with its object. It still pushes other bodies and sets off triggers.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool isKinematic);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);
    void addImpulse(Vec3 impulse) { setVelocity(velocity_ + impulse / mass); }
    /// Acts for one physics step.
    void addForce(Vec3 force) { addImpulse(force * kStep); }

    bool isAsleep() const { return isAsleep_; }
    void wake() { isAsleep_ = false; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class physics::Dynamics;

    void onMoved() override { hasMoved_ = true; }
    void touchColliders();

    Vec3 velocity_;
    Vec3 angularVelocity_;
    bool isKinematic_ = false;
    bool isAsleep_ = false;
    bool hasMoved_ = true;
};

/// Ties the rigid body of its object to another one, like a shoulder. The limits count from the pose that the
/// two have in the first step after they are connected. Joined bodies do not collide with each other, and
/// the joint holds nothing while either is missing.
class BallJoint : public Component {
public:
    /// The pivot and the direction of the limb, in the object's space.
    Vec3 anchor;
    Vec3 axis = kUp;
    /// How far the limb may swing away from, and twist about, its axis, in degrees to either side.
    float swingLimit = 40;
    float twistLimit = 20;
    Ref<RigidBody> connectedBody;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
