/*
 * Keeps the state that callers set on a body, and enters bodies and joints with the shared
 * dynamics for as long as they are enabled. The setters only store values and wake the body.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/detail/dynamics.h"

namespace engine {
namespace {

physics::Dynamics& dynamicsOf(const Component& component) {
    return component.shared<physics::Simulation>().dynamics();
}

} // namespace

void RigidBody::setKinematic(bool isKinematic) {
    // Setting the same mode again neither stops nor wakes the body.
    if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
    velocity_ = angularVelocity_ = {};
    wake();
}

void RigidBody::setVelocity(Vec3 velocity) {
    // Impulses and forces come through here as well, so a kinematic body ignores them too.
    if (isKinematic_) return;
    velocity_ = velocity;
    wake();
}

void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
    if (isKinematic_) return;
    angularVelocity_ = angularVelocity;
    wake();
}

void RigidBody::onEnable() {
    watchMotion();
    dynamicsOf(*this).add(*this);
    touchColliders();
}

void RigidBody::onDisable() {
    dynamicsOf(*this).remove(*this);
    touchColliders();
}

void RigidBody::touchColliders() {
    for (Collider* collider : object().allInChildren<Collider>()) collider->touch();
}

void BallJoint::onEnable() {
    dynamicsOf(*this).add(*this);
}

void BallJoint::onDisable() {
    dynamicsOf(*this).remove(*this);
}

} // namespace engine
