/*
 * Answers questions about what lies along a way or within a space. The public methods turn their
 * arguments into a ray or a shape and hand it to `cast` or `overlap`, which ask the simulation for
 * proxies whose volumes come near, drop those the filter refuses and test the exact geometry of
 * the rest. The simulation refreshes its trees at the start of each search, so even these const
 * methods may change shared state. Queries for one hit pass a predicate, which lets the search
 * shorten its way as it goes.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>

namespace engine {
namespace {
using namespace physics;

// An endless reach would give the cast an end point that is not finite, so INFINITY becomes 10000,
// and nothing farther is found.
constexpr float kLongestCast = 10000;

bool admits(const CastFilter& filter, const Proxy& proxy) {
    return filter.layers.has(proxy.layer) && (filter.triggers == Triggers::Hit || !proxy.isTrigger);
}

/// A ray is a cast without a radius. Without `accept` every hit is kept; with it only the nearest accepted
/// one, so that volumes beyond it need not be looked into.
std::vector<Hit> cast(Simulation& simulation, const Ray& ray, float radius, float reach, CastFilter filter,
                      const std::function<bool(const Hit&)>& accept = {}) {
    const btVector3 direction = toBullet(normalized(ray.direction));
    // Written as a negation so that a reach of NaN gives up here too, along with zero and negative
    // ones.
    if (direction.isZero() || !(reach > 0)) return {};
    const double length = std::min(reach, kLongestCast);
    const btVector3 from = toBullet(ray.origin);
    const btVector3 to = from + direction * length;
    const btSphereShape sphere(radius);
    const Piece ball{&sphere, toBullet(Pose{ray.origin, {}})};

    std::vector<Hit> hits;
    // The search holds this by reference, so lowering it in the callback below prunes volumes not
    // yet visited.
    double within = 1;
    simulation.forEachAlong(from, to, radius, within, [&](const Proxy& proxy) {
        if (!admits(filter, proxy)) return;
        const auto impact = radius > 0 ? proxy.geometry->cast(proxy.transform, ball, direction, length)
                                       : proxy.geometry->raycast(proxy.transform, from, to);
        if (!impact) return;
        const Hit hit{fromBullet(impact->point), fromBullet(impact->normal), float(impact->distance),
                      proxy.collider};
        // From here on `hits` holds at most one entry. Hits arrive in tree order, so `accept` may
        // also be asked about one that lies behind the best so far, and a refused hit does not
        // shorten the way.
        if (!accept) return hits.push_back(hit);
        // Of hits as near as each other the first found wins, as it does in the sorted list; the slack keeps
        // volumes whose hits round to the same distance.
        if (!accept(hit) || (!hits.empty() && !(hit.distance < hits.front().distance))) return;
        hits.assign(1, hit);
        // With a length of 100 and a hit at 20 this gives 20.00021 / 100, about 0.2000021 of the
        // way.
        within = std::min(1.0, (double(hit.distance) * (1 + 1e-5) + 1e-5) / length);
    });
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

// Relies on `cast` returning its hits sorted, or just one.
std::optional<Hit> nearest(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// Passing this instead of no predicate makes `cast` keep only the nearest hit and prune.
bool acceptsAny(const Hit&) {
    return true;
}

std::vector<Collider*> overlap(Simulation& simulation, const Piece& piece, CastFilter filter) {
    std::vector<const Proxy*> found;
    simulation.forEachNear(piece.volume(), [&](const Proxy& proxy) {
        if (admits(filter, proxy) && proxy.geometry->overlaps(proxy.transform, piece))
            found.push_back(&proxy);
    });
    // The search goes through the fixed tree before the mobile one, so only the sort gives one
    // order across both.
    std::ranges::sort(found, {}, &Proxy::id);
    std::vector<Collider*> colliders;
    for (const Proxy* proxy : found) colliders.push_back(&proxy->collider);
    return colliders;
}

} // namespace

Object& Hit::object() const {
    const RigidBody* body = collider->body();
    return body ? body->object() : collider->object();
}

Physics::Physics(Runtime& runtime) : simulation_(runtime.shared<Simulation>()) {}

std::optional<Hit> Physics::raycast(const Ray& ray, float reach, CastFilter filter) const {
    return nearest(cast(simulation_, ray, 0, reach, filter, acceptsAny));
}

std::optional<Hit> Physics::raycast(const Ray& ray, float reach, CastFilter filter,
                                    const std::function<bool(const Hit&)>& accept) const {
    return nearest(cast(simulation_, ray, 0, reach, filter, accept));
}

std::vector<Hit> Physics::raycastAll(const Ray& ray, float reach, CastFilter filter) const {
    return cast(simulation_, ray, 0, reach, filter);
}

// Two equal points give a reach of 0, for which `cast` returns no hits.
std::optional<Hit> Physics::linecast(Vec3 from, Vec3 to, CastFilter filter) const {
    return raycast({from, to - from}, distance(from, to), filter);
}

std::optional<Hit> Physics::linecast(Vec3 from, Vec3 to, CastFilter filter,
                                     const std::function<bool(const Hit&)>& accept) const {
    return raycast({from, to - from}, distance(from, to), filter, accept);
}

// With a radius of 0 this does the same as a raycast.
std::optional<Hit> Physics::sphereCast(const Ray& ray, float radius, float reach, CastFilter filter) const {
    return nearest(cast(simulation_, ray, radius, reach, filter, acceptsAny));
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, CastFilter filter) const {
    const btSphereShape sphere(radius);
    return overlap(simulation_, {&sphere, toBullet(Pose{center, {}})}, filter);
}

std::vector<Collider*> Physics::overlapBox(const Pose& pose, Vec3 halfSize, CastFilter filter) const {
    const Geometry box({Solid::Kind::Box, halfSize});
    return overlap(simulation_, box.whole(toBullet(pose)), filter);
}

void Physics::setLayersMeet(Layer a, Layer b, bool meet) {
    simulation_.setLayersMeet(a, b, meet);
}

} // namespace engine
