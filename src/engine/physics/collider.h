#pragma once

#include "engine/core/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace physics {
struct Proxy;
}

/// The form of a collider, in metres, with its object's scale applied.
struct Solid {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// Half the size of the enclosing box; of a mesh, its scale. A capsule stands upright, and is a sphere
    /// when it is no taller than wide.
    Vec3 extent;
    SharedMesh mesh;

    bool operator==(const Solid&) const = default;
    Bounds bounds(const Pose& pose) const;
};

/// Gives its object a form that casts hit and that bodies and controllers meet.
///
/// A trigger blocks nothing and reports overlaps instead, provided that it or the other collider is a
/// character controller or belongs to a rigid body. The callbacks reach the objects of both colliders and of
/// their bodies: enter in the first step, stay in each later one, exit when they have moved apart. When a
/// collider is disabled or destroyed, or loses the body that made the overlap count, the overlap is forgotten
/// without an exit, and begins with a fresh enter if it comes back.
class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    Collider& setTrigger(bool isTrigger = true);
    /// In the object's space.
    Vec3 center() const { return center_; }
    Collider& setCenter(Vec3 center);

    /// The nearest rigid body on or above its object, or null.
    RigidBody* body() const;
    Bounds bounds() const { return solid().bounds(pose()); }
    virtual Solid solid() const = 0;
    /// Where `solid` lies in the world.
    virtual Pose pose() const;

    void onEnable() override;
    void onDisable() override;

protected:
    explicit Collider(Vec3 center) : center_(center) {}

    /// Has the physics world read this collider again before its next use.
    void touch();
    void onMoved() override { touch(); }
    void onLayerChanged() override { touch(); }

private:
    friend class RigidBody;

    physics::Proxy* proxy_ = nullptr;
    Vec3 center_;
    bool isTrigger_ = false;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    Solid solid() const override;

private:
    Vec3 size_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius);
    Solid solid() const override;

private:
    float radius_;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// The height includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y)
        : Collider(center), radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setHeight(float height);
    Solid solid() const override;
    Pose pose() const override;

private:
    float radius_;
    float height_;
    Axis axis_;
};

/// Rays hit only the front of its triangles. As a trigger, or in a rigid body, it is the mesh's convex hull.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(SharedMesh mesh) : Collider({}), mesh_(std::move(mesh)) {}

    const SharedMesh& mesh() const { return mesh_; }
    Solid solid() const override { return {Solid::Kind::Mesh, object().scale(), mesh_}; }

private:
    SharedMesh mesh_;
};

} // namespace engine
