/*
 * Turns a collider's settings and its object's transform into what the simulation works with: a
 * scaled form from `solid` and a place from `pose`. Both are computed on request, so nothing here
 * goes stale. Enabling registers the collider and keeps its proxy; until it is disabled, the
 * setters report changes through `touch`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/rigid_body.h"

namespace engine {

Bounds Solid::bounds(const Pose& pose) const {
    const Bounds local = mesh ? mesh->bounds : Bounds{Vec3(-1), Vec3(1)};
    const Vec3 middle = pose.position + pose.rotation * (local.center() * extent);
    const Vec3 half = local.size() * extent / 2.f;
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // The columns are the box's turned axes. Adding up their absolute parts encloses the corners,
    // even when a mirrored scale makes `half` negative.
    const Vec3 reach = abs(axes[0] * half.x) + abs(axes[1] * half.y) + abs(axes[2] * half.z);
    return {middle - reach, middle + reach};
}

Collider& Collider::setTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    touch();
    return *this;
}

Collider& Collider::setCenter(Vec3 center) {
    center_ = center;
    touch();
    return *this;
}

RigidBody* Collider::body() const {
    return object().getInParents<RigidBody>();
}

Pose Collider::pose() const {
    return {object().toWorld(center_), object().rotation()};
}

void Collider::onEnable() {
    watchMotion();
    proxy_ = &shared<physics::Simulation>().add(*this);
}

void Collider::onDisable() {
    // The pointer is cleared before `remove` runs, so a later `touch` does nothing.
    shared<physics::Simulation>().remove(*std::exchange(proxy_, nullptr));
}

void Collider::touch() {
    if (proxy_) proxy_->simulation.touch(*proxy_);
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    touch();
}

Solid BoxCollider::solid() const {
    return {Solid::Kind::Box, abs(size_ * object().scale()) / 2.f};
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    touch();
}

Solid SphereCollider::solid() const {
    const Vec3 scale = abs(object().scale());
    return {Solid::Kind::Capsule, Vec3(radius_ * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    touch();
}

Solid CapsuleCollider::solid() const {
    const Vec3 scale = abs(object().scale());
    const int along = int(axis_);
    // Scale (1, 3, 2) on an upright capsule of radius 0.5 and height 2 gives extent (1, 3, 1).
    const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return {Solid::Kind::Capsule, {radius, std::max(radius, height_ * scale[along] / 2), radius}};
}

Pose CapsuleCollider::pose() const {
    Pose pose = Collider::pose();
    // `solid` stands upright whatever the axis, so the pose has to lay it down.
    if (axis_ != Axis::Y) pose.rotation *= turnAbout(axis_ == Axis::X ? kForward : kRight, 90);
    return pose;
}

} // namespace engine
