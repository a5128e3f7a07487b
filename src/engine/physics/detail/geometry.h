#pragma once

#include "engine/physics/collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <array>
#include <optional>

namespace engine::physics {

// Nothing in the simulation depends on handedness, so coordinates pass as they are.
inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform toBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {fromBullet(transform.getOrigin()),
            Quat(float(turn.w()), float(turn.x()), float(turn.y()), float(turn.z()))};
}

using Volume = btDbvtVolume;

/// Something convex in the world: a placed shape or, without one, a triangle.
struct Piece {
    const btConvexShape* shape = nullptr;
    btTransform transform = btTransform::getIdentity();
    std::array<btVector3, 3> corners{};

    Volume volume() const;
};

/// How a mover lies to an obstacle: the obstacle's nearest point and its normal there.
struct Separation {
    /// The gap, negative for an overlap; as the result of a cast, the way travelled.
    double distance;
    btVector3 point;
    btVector3 normal;
};

Separation separation(const Piece& mover, const Piece& obstacle);
/// Whether the separation would be at most zero; much cheaper where they overlap.
bool touches(const Piece& mover, const Piece& obstacle);
/// Where the mover, on its way along a unit direction, closes in to `gap`. Moving away is always free.
std::optional<Separation> sweep(Piece mover, const btVector3& direction, double reach, const Piece& obstacle,
                                double gap);
Volume sweptVolume(const Piece& mover, const btVector3& motion, double gap);

/// The search tree over a mesh's triangles, which all colliders of that mesh share.
struct MeshTree;
std::shared_ptr<MeshTree> buildMeshTree(const SharedMesh& mesh);

/// A solid as the collision library holds it.
class Geometry {
public:
    /// Without its tree, a mesh becomes its convex hull.
    explicit Geometry(Solid solid, std::shared_ptr<MeshTree> tree = {});

    const Solid& solid() const { return solid_; }
    btCollisionShape& shape() const { return *shape_; }
    bool isConvex() const { return !tree_; }
    /// Only when it is convex.
    Piece whole(const btTransform& at) const { return {static_cast<btConvexShape*>(shape_.get()), at}; }
    void forEachPiece(const btTransform& at, const Volume& within,
                      const std::function<void(const Piece&)>& visit) const;

    bool overlaps(const btTransform& at, const Piece& other) const;
    // These two ignore what they start in.
    std::optional<Separation> raycast(const btTransform& at, const btVector3& from,
                                      const btVector3& to) const;
    std::optional<Separation> cast(const btTransform& at, const Piece& mover, const btVector3& direction,
                                   double reach) const;

private:
    Solid solid_;
    std::shared_ptr<MeshTree> tree_;
    std::unique_ptr<btCollisionShape> shape_;
};

} // namespace engine::physics
