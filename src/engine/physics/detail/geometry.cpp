/*
 * Answers how convex pieces lie to one another: how far apart they are, whether they touch, and
 * how far one can travel before it meets the other. separation() goes to Bullet's general search,
 * while touches() first tries closed formulas for spheres and capsules, and sweep() calls
 * separation() step by step. A Geometry turns a solid into such pieces: itself when convex,
 * otherwise the triangles near a given volume. Its overlaps() and cast() visit those pieces and
 * hand each to touches() or sweep(), and raycast() has exact routes of its own for boxes and
 * triangle meshes.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace engine::physics {

// The shape keeps a pointer to `triangles`, so `triangles` is declared first to be destroyed last,
// and a MeshTree must stay where it was built. The shape is optional because it can be made only
// once the triangles are in.
struct MeshTree {
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

namespace {

/// The radius to which edges are rounded.
constexpr float kMargin = 0.004f;
// sweep() counts a gap this close as reached, and sweptVolume() widens its box by the same amount
// so that no such obstacle is missed.
constexpr double kContactTolerance = 1e-4;
/// A motion that closes in more slowly than this, for each metre, runs alongside.
constexpr double kParallel = 1e-4;
// At this count sweep() settles for the way it has covered so far, which falls short of the
// contact and not beyond it.
constexpr int kMostAdvances = 24;

// The floor of twice the margin leaves a thin box a core of at least kMargin on each side once the
// margin is taken off.
std::unique_ptr<btConvexShape> convexShape(const Solid& solid) {
    const Vec3 extent = glm::max(solid.extent, Vec3(2 * kMargin));
    // `extent.x` is the radius and `extent.y` half of the whole height, while Bullet wants the
    // distance between the centres of the caps. With 0.5 and 1 that distance is 2 * (1 - 0.5) = 1,
    // and the caps bring the whole to 2. A capsule no taller than it is wide is a sphere.
    if (solid.kind == Solid::Kind::Capsule) {
        if (extent.y <= extent.x) return std::make_unique<btSphereShape>(extent.x);
        return std::make_unique<btCapsuleShape>(extent.x, 2 * (extent.y - extent.x));
    }
    if (solid.kind == Solid::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(toBullet(extent));
        // Bullet takes the margin out of the box, so the outer size stays: a half size of 0.5 has
        // a core of 0.496.
        box->setMargin(kMargin);
        return box;
    }
    // For a mesh the extent is a scale, so the hull uses the solid's own value; the floor above
    // would turn a scale of -1 into 0.008. Points go in without refreshing the bounds, which
    // recalcLocalAabb() does once at the end.
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : solid.mesh->vertices)
        hull->addPoint(toBullet(vertex.position * solid.extent), false);
    // The search needs at least one point to work from.
    if (solid.mesh->vertices.empty()) hull->addPoint({0, 0, 0}, false);
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return hull;
}

/// Without a solver for the depth, finds nothing where the cores overlap.
btPointCollector nearestPoints(const Piece& mover, const btConvexShape& shape, const btTransform& at,
                               btConvexPenetrationDepthSolver* depth) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = mover.transform;
    input.m_transformB = at;
    btPointCollector nearest;
    // The point found lies on `shape`, and the normal leads from there towards the mover.
    btGjkPairDetector(mover.shape, &shape, &simplex, depth).getClosestPoints(input, nearest, nullptr);
    return nearest;
}

Separation convexSeparation(const Piece& mover, const btConvexShape& shape, const btTransform& at) {
    btGjkEpaPenetrationDepthSolver depth;
    // With the depth solver, overlapping cores also give a result, with a negative distance.
    const btPointCollector nearest = nearestPoints(mover, shape, at, &depth);
    // The search gives up only on shapes that coincide or just touch.
    if (!nearest.m_hasResult) return {0, mover.transform.getOrigin(), {0, 1, 0}};
    return {nearest.m_distance, nearest.m_pointInWorld, nearest.m_normalOnBInWorld};
}

/// A sphere or a capsule: every point within the radius of a segment, which may be a point.
struct Round {
    // Both ends are equal for a sphere, and the tests below tell a sphere from a capsule by
    // exactly that.
    btVector3 from;
    btVector3 to;
    double radius;
};

std::optional<Round> roundOf(const btConvexShape& shape, const btTransform& at) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return Round{at.getOrigin(), at.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return {};
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 half(0, 0, 0);
    // The half height excludes the caps, so the ends of the segment are the centres of the caps.
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    return Round{at(-half), at(half), capsule.getRadius()};
}

/// Between the nearest points of the two segments.
double segmentGap(const Round& a, const Round& b) {
    // Compared with squared lengths, so a segment shorter than a millionth counts as a point and
    // is not divided by.
    constexpr double kPoint = 1e-12;
    const btVector3 alongA = a.to - a.from, alongB = b.to - b.from, apart = a.from - b.from;
    const double lengthA = alongA.length2(), lengthB = alongB.length2(), towardsB = alongB.dot(apart);
    double s = 0, t = 0;
    if (lengthA <= kPoint) {
        t = lengthB <= kPoint ? 0 : std::clamp(towardsB / lengthB, 0.0, 1.0);
    } else if (const double towardsA = alongA.dot(apart); lengthB <= kPoint) {
        s = std::clamp(-towardsA / lengthA, 0.0, 1.0);
    } else {
        // Takes the nearest points of the two endless lines, holds `s` to its segment and derives
        // `t` from it. Parallel lines have no single answer, so `s` starts at 0.
        const double cross = alongA.dot(alongB), det = lengthA * lengthB - cross * cross;
        s = det > 0 ? std::clamp((cross * towardsB - towardsA * lengthB) / det, 0.0, 1.0) : 0;
        t = (cross * s + towardsB) / lengthB;
        // When `t` leaves its segment, it is held to the end and `s` is worked out anew for that
        // end. For A from (0,0,0) to (2,0,0) and B from (3,1,0) to (3,5,0), `s` is 1.5, held to 1,
        // and `t` is -0.25, held to 0. The new `s` is held to 1 again, and the gap from (2,0,0) to
        // (3,1,0) is the root of 2.
        if (t < 0 || t > 1) {
            t = std::clamp(t, 0.0, 1.0);
            s = std::clamp((cross * t - towardsA) / lengthA, 0.0, 1.0);
        }
    }
    return (a.from + alongA * s).distance(b.from + alongB * t);
}

/// Whether the segment passes through the box of those half sizes about the origin.
bool segmentMeetsBox(const btVector3& from, const btVector3& to, const btVector3& half) {
    const btVector3 way = to - from;
    // The part of the segment that lies between the faces seen so far, as fractions of its length.
    // From (-2,0,0) to (2,0,0) with half sizes of 1, the x axis narrows it to 0.25 and 0.75.
    double enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the segment does not move, so its position alone decides, and the
        // division by zero is avoided.
        if (way[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return false;
            continue;
        }
        const double low = (-half[axis] - from[axis]) / way[axis],
                     high = (half[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
        if (enter > leave) return false;
    }
    return true;
}

/// Empty where only the general search can tell: a capsule that passes close by an edge or a corner.
std::optional<bool> roundTouchesBox(const Round& round, const btBoxShape& box, const btTransform& at) {
    // The margin rounds the box's edges, so the box is taken as its core plus a reach that joins
    // that margin to the radius. This agrees with how the general search sees it.
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    const double reach = round.radius + box.getMargin();
    const btVector3 from = at.invXform(round.from), to = at.invXform(round.to);
    // A sphere: clamping its centre to the core gives the nearest point. With a core of 1, a
    // centre at (2,2,0) is nearest to (1,1,0), about 1.41 away, so a reach of 1.2 does not touch
    // although each axis alone would allow it.
    if (from == to) {
        btVector3 nearest = from;
        nearest.setMax(-core);
        nearest.setMin(core);
        return from.distance(nearest) <= reach;
    }
    // The grown box has square corners and encloses everything within reach, so missing it is
    // certain proof. Hitting it is not, but hitting the bare core is.
    if (!segmentMeetsBox(from, to, core + btVector3(reach, reach, reach))) return false;
    if (segmentMeetsBox(from, to, core)) return true;
    return {};
}

/// The point of the triangle nearest to `point`, by the region of the triangle's plane that it lies over.
/// Empty for a triangle without area.
std::optional<btVector3> nearestOnTriangle(const btVector3& point, const btVector3& a, const btVector3& b,
                                           const btVector3& c) {
    // The dot products place the point beside the corners and edges in turn, and each early return
    // relies on the earlier regions having been ruled out.
    const btVector3 ab = b - a, ac = c - a, ap = point - a;
    const double d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = point - b;
    const double d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = point - c;
    const double d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // The three products are the weights of the corners over the face. For corners (0,0,0),
    // (4,0,0), (0,4,0) and the point (1,1,5), `va`, `vb` and `vc` are 128, 64 and 64, which gives
    // (1,1,0).
    const double sum = va + vb + vc;
    // Written so that a sum that is not a number is turned away as well.
    if (!(sum > 0)) return {};
    return a + ab * (vb / sum) + ac * (vc / sum);
}

/// Empty for a capsule, which only the general search takes.
std::optional<bool> roundTouchesTriangle(const Round& round, const btTriangleShape& triangle,
                                         const btTransform& at) {
    if (round.from != round.to) return {};
    const btVector3 centre = at.invXform(round.from);
    const btVector3* corners = triangle.m_vertices1;
    const auto nearest = nearestOnTriangle(centre, corners[0], corners[1], corners[2]);
    if (!nearest) return {};
    return centre.distance(*nearest) <= round.radius + triangle.getMargin();
}

/// Spheres and capsules are common, and against each other, a box or a triangle are quicker worked out by
/// hand.
std::optional<bool> roundTouch(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                               const btTransform& atB) {
    // When only the second is round, the two change places; the first is round then, so this
    // happens at most once. Where neither is, or the other shape is a hull, the answer is empty.
    const auto first = roundOf(a, atA);
    if (!first) return roundOf(b, atB) ? roundTouch(b, atB, a, atA) : std::nullopt;
    if (const auto second = roundOf(b, atB))
        return segmentGap(*first, *second) <= first->radius + second->radius;
    if (b.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return roundTouchesBox(*first, static_cast<const btBoxShape&>(b), atB);
    if (b.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        return roundTouchesTriangle(*first, static_cast<const btTriangleShape&>(b), atB);
    return {};
}

/// Whether the separation is at most zero. Of the search, the depth is the costly part once they overlap.
bool convexTouch(const Piece& mover, const btConvexShape& shape, const btTransform& at) {
    // The optional says whether the question was settled, and its content is the answer, which may
    // well be false.
    if (const auto quick = roundTouch(*mover.shape, mover.transform, shape, at)) return *quick;
    // Without the depth solver, no result means that the cores overlap, and so counts as touching.
    const btPointCollector nearest = nearestPoints(mover, shape, at, nullptr);
    return !nearest.m_hasResult || nearest.m_distance <= 0;
}

/// A piece that has no shape, in the space of its first corner.
btTriangleShape triangleOf(const Piece& piece) {
    // Goes with cornerOf(), which places that corner in the world; one is wrong without the other.
    // Measuring from the corner keeps the numbers small far from the origin.
    const auto& [a, b, c] = piece.corners;
    btTriangleShape triangle({0, 0, 0}, b - a, c - a);
    // Bullet would otherwise thicken the triangle by its default margin.
    triangle.setMargin(0);
    return triangle;
}

btTransform cornerOf(const Piece& piece) {
    return btTransform(btQuaternion::getIdentity(), piece.corners[0]);
}

/// In the box's own space. Exact even next to an edge, where the general search blurs the normal.
std::optional<Separation> rayAtBox(const btVector3& half, const btVector3& from, const btVector3& to) {
    const btVector3 way = to - from;
    // Starts below zero so that a ray from inside the box ends with a negative entry and finds
    // nothing.
    double enter = -INFINITY;
    double leave = 1;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        const double side = way[axis] > 0 ? -1 : 1;
        // The ray enters through the last of the near faces it passes, and that face gives the
        // normal. With half sizes of 1, a ray from (-3,0,0) to (1,0,0) enters at 0.5 of its
        // length: distance 2, point (-1,0,0), normal (-1,0,0).
        const double nearFace = (side * half[axis] - from[axis]) / way[axis];
        leave = std::min(leave, (-side * half[axis] - from[axis]) / way[axis]);
        if (nearFace <= enter) continue;
        enter = nearFace;
        normal.setZero();
        normal[axis] = side;
    }
    if (enter < 0 || enter > leave) return {};
    return Separation{enter * way.length(), from + way * enter, normal};
}

/// In the mesh's own space, with its scale applied.
std::optional<Separation> rayAtMesh(MeshTree& tree, const btVector3& scale, const btVector3& from,
                                    const btVector3& to) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<btVector3> normal;

        // The returned fraction becomes the new limit, so later calls come only for nearer hits
        // and the last normal kept is the nearest.
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            return fraction;
        }
    } nearest(from / scale, to / scale, btTriangleRaycastCallback::kF_FilterBackfaces);
    // The shared tree holds unscaled triangles, so the ray is scaled down to them. The fraction
    // along the ray is the same in both spaces, while a normal has to be divided by the scale to
    // stay at right angles to the surface.
    tree.shape->performRaycast(&nearest, from / scale, to / scale);
    if (!nearest.normal) return {};
    return Separation{nearest.m_hitFraction * from.distance(to), from.lerp(to, nearest.m_hitFraction),
                      (*nearest.normal / scale).normalized()};
}

} // namespace

Volume Piece::volume() const {
    if (!shape) return Volume::FromPoints(corners.data(), int(corners.size()));
    btVector3 low, high;
    shape->getAabb(transform, low, high);
    return Volume::FromMM(low, high);
}

// The mover must have a shape; only the obstacle may be a bare triangle.
Separation separation(const Piece& mover, const Piece& obstacle) {
    if (obstacle.shape) return convexSeparation(mover, *obstacle.shape, obstacle.transform);

    const auto& [a, b, c] = obstacle.corners;
    Separation found = convexSeparation(mover, triangleOf(obstacle), cornerOf(obstacle));
    // Holds while the triangle has not come through the mover's margin, which for a sphere is its
    // whole radius.
    if (found.distance > kContactTolerance - mover.shape->getMargin()) return found;

    // Pierced to the core. The shortest way out may lead into the next triangle, or behind the surface.
    found.normal = (b - a).cross(c - a).safeNormalize();
    // Multiplying from the left turns the direction back into the mover's own space, where the
    // supporting vertex is looked up.
    const btVector3 inward = -found.normal * mover.transform.getBasis();
    // The depth of the mover's deepest point behind the triangle's plane. A sphere of radius 0.5
    // whose centre lies 0.1 behind it gives -0.6.
    found.distance = (mover.transform(mover.shape->localGetSupportingVertex(inward)) - a).dot(found.normal);
    return found;
}

// Only the sign matters here, so the way out of a pierced triangle is not worked out.
bool touches(const Piece& mover, const Piece& obstacle) {
    if (obstacle.shape) return convexTouch(mover, *obstacle.shape, obstacle.transform);
    return convexTouch(mover, triangleOf(obstacle), cornerOf(obstacle));
}

std::optional<Separation> sweep(Piece mover, const btVector3& direction, double reach, const Piece& obstacle,
                                double gap) {
    // The gap between convex shapes is a convex function of the way, so following its tangent cannot
    // overshoot.
    const btVector3 start = mover.transform.getOrigin();
    double travelled = 0;
    for (int advance = 0;; ++advance) {
        const Separation now = separation(mover, obstacle);
        // How much of each metre travelled goes towards the obstacle. A remaining gap of 2 at a
        // rate of 0.5 allows an advance of 4.
        const double closing = -direction.dot(now.normal);
        if (closing < kParallel) return {};
        // A mover that starts within the gap and closes in ends here at once, with a way of 0.
        if (now.distance - gap < kContactTolerance || advance == kMostAdvances)
            return Separation{travelled, now.point, now.normal};
        travelled += (now.distance - gap) / closing;
        if (travelled > reach) return {};
        // Set from the start each time, so that rounding does not add up.
        mover.transform.setOrigin(start + direction * travelled);
    }
}

Volume sweptVolume(const Piece& mover, const btVector3& motion, double gap) {
    Volume volume = mover.volume();
    // Stretches the box only on the side the motion leads to.
    volume.SignedExpand(motion);
    volume.Expand(btVector3(1, 1, 1) * (gap + kContactTolerance));
    return volume;
}

std::shared_ptr<MeshTree> buildMeshTree(const SharedMesh& mesh) {
    // Without triangles there is no tree, and Geometry then falls back to a hull.
    if (mesh->indices.empty()) return {};
    auto tree = std::make_shared<MeshTree>();
    const auto corner = [&](std::size_t i) { return toBullet(mesh->vertices[mesh->indices[i]].position); };
    // Indices left over after the last full triangle are dropped: seven of them make two
    // triangles.
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
        tree->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // Builds the tree at once, so the triangles have to be complete by now.
    tree->shape.emplace(&tree->triangles, true);
    return tree;
}

Geometry::Geometry(Solid solid, std::shared_ptr<MeshTree> tree)
    : solid_(std::move(solid)), tree_(std::move(tree)) {
    // The scaled shape only points into the shared tree, which `tree_` keeps alive. That lets
    // colliders of different scale use one tree.
    if (tree_)
        shape_ = std::make_unique<btScaledBvhTriangleMeshShape>(&*tree_->shape, toBullet(solid_.extent));
    else
        shape_ = convexShape(solid_);
}

void Geometry::forEachPiece(const btTransform& at, const Volume& within,
                            const std::function<void(const Piece&)>& visit) const {
    // A convex solid is visited whatever `within` says.
    if (isConvex()) return visit(whole(at));

    struct Triangles : btTriangleCallback {
        std::function<void(const btVector3*)> take;

        void processTriangle(btVector3* corners, int, int) override { take(corners); }
    } triangles;
    triangles.take = [&](const btVector3* corners) {
        visit({.corners = {at(corners[0]), at(corners[1]), at(corners[2])}});
    };
    btVector3 low, high;
    // The volume is enclosed by an upright box in the mesh's space, so triangles somewhat outside
    // it are visited too, and visitors must test for themselves.
    btTransformAabb(within.Mins(), within.Maxs(), 0, at.inverse(), low, high);
    static_cast<const btConcaveShape&>(*shape_).processAllTriangles(&triangles, low, high);
}

bool Geometry::overlaps(const btTransform& at, const Piece& other) const {
    bool found = false;
    // The visits cannot be cut short, but after the first touch the costly test is skipped.
    forEachPiece(at, other.volume(), [&](const Piece& piece) { found = found || touches(other, piece); });
    return found;
}

std::optional<Separation> Geometry::raycast(const btTransform& at, const btVector3& from,
                                            const btVector3& to) const {
    // Capsules and hulls have no exact route here, so a sphere without radius is cast along the
    // ray.
    if (isConvex() && solid_.kind != Solid::Kind::Box) {
        const btSphereShape point(0);
        return cast(at, {&point, btTransform(btQuaternion::getIdentity(), from)}, (to - from).normalized(),
                    from.distance(to));
    }
    // Half sizes for a box, a scale for a mesh.
    const btVector3 extent = toBullet(solid_.extent);
    const auto local = tree_ ? rayAtMesh(*tree_, extent, at.invXform(from), at.invXform(to))
                             : rayAtBox(extent, at.invXform(from), at.invXform(to));
    if (!local) return {};
    return Separation{local->distance, at(local->point), at.getBasis() * local->normal};
}

std::optional<Separation> Geometry::cast(const btTransform& at, const Piece& mover,
                                         const btVector3& direction, double reach) const {
    std::optional<Separation> first;
    forEachPiece(at, sweptVolume(mover, direction * reach, 0), [&](const Piece& piece) {
        // Each hit shortens the reach for the pieces that follow: after one at 3 metres, the next
        // is swept for 3 only. A distance of 0 means that the mover began in contact, which does
        // not count.
        const auto impact = sweep(mover, direction, first ? first->distance : reach, piece, 0);
        if (impact && impact->distance > 0) first = impact;
    });
    return first;
}

} // namespace engine::physics
