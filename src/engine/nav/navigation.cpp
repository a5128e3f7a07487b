/*
 * Turns the colliders and links that belong to a surface into a blueprint, bakes that into a
 * walkable mesh, and answers nearest-point and path questions from the finished meshes. Enabled
 * surfaces sit in a list held by `Navigation`; enabling, disabling and finishing a bake each raise
 * its revision. Questions come in world space, are put into the space of the nearest matching
 * surface, and their results are turned back.
 */
#include "engine/nav/navigation.h"

#include "engine/nav/detail/bake.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"

namespace engine {

Routine NavSurface::bake() {
    // The routine may belong to a component that outlives this one.
    const Ref<NavSurface> self = this;
    // In lockstep the loop ends after one frame whether or not the job is done, so the mesh
    // arrives at a predictable frame.
    const bool isLockstep = shared<Navigation>().bakesInLockstep;
    nav::Bake job(survey());
    do {
        co_await nextFrame();
    } while (self && !isLockstep && !job.isDone());
    if (!self) co_return;
    // The old mesh is replaced only here, and the revision rises after it, so a changed revision
    // means the new mesh is in place.
    mesh_ = job.take();
    ++shared<Navigation>().revision_;
}

void NavSurface::onEnable() {
    Navigation& navigation = shared<Navigation>();
    navigation.surfaces_.push_back(this);
    ++navigation.revision_;
}

void NavSurface::onStart() {
    if (bakesOnStart) runDetached(bake());
}

void NavSurface::onDisable() {
    Navigation& navigation = shared<Navigation>();
    std::erase(navigation.surfaces_, this);
    ++navigation.revision_;
}

nav::Blueprint NavSurface::survey() const {
    const auto isTaken = [&](const Component& component) {
        return component.isLive() && (source == Source::WholeScene || component.object().isWithin(object()));
    };
    // With no cell size set, an agent radius of 0.3 gives cells of 0.15.
    nav::Blueprint blueprint{agent, cellSize > 0 ? cellSize : agent.radius / 2, volume};
    for (const Collider* collider : findAll<Collider>()) {
        if (!isTaken(*collider) || !isGround(*collider)) continue;
        const Pose pose = collider->pose();
        blueprint.solids.push_back(
            {collider->solid(), {toMesh(pose.position), inverse(object().rotation()) * pose.rotation}});
    }
    for (const NavLink* link : findAll<NavLink>())
        if (usesLinks && isTaken(*link))
            blueprint.links.push_back({toMesh(link->object().toWorld(link->start)),
                                       toMesh(link->object().toWorld(link->end)), link->isTwoWay});
    return blueprint;
}

bool NavSurface::isGround(const Collider& collider) const {
    const Object& owner = collider.object();
    // A character controller counts only on the collider's own object, whereas the other two are
    // looked up through its parents.
    return layers.has(owner.layer()) && !collider.isTrigger() && !collider.body() &&
           !owner.get<CharacterController>() && !owner.getInParents<NavIgnored>() &&
           !owner.getInParents<NavAgent>();
}

Vec3 NavSurface::toMesh(Vec3 worldPoint) const {
    return inverse(object().rotation()) * (worldPoint - position());
}

Vec3 NavSurface::toWorld(Vec3 meshPoint) const {
    return position() + object().rotation() * meshPoint;
}

std::optional<Vec3> Navigation::samplePosition(Vec3 point, float reach, AgentKind kind) const {
    const NavSurface* surface = nearestSurface(point, reach, kind);
    if (!surface) return {};
    // `value()` cannot fail: `nearestSurface` returns only a surface that found a spot for this
    // same point and reach.
    return surface->toWorld(surface->mesh_->nearest(surface->toMesh(point), reach).value().point);
}

NavPath Navigation::calculatePath(Vec3 from, Vec3 to, AgentKind kind) const {
    const NavSurface* surface = nearestSurface(from, kSnapReach, kind);
    // A default `NavPath` is Invalid and has no corners.
    if (!surface) return {};
    const nav::WalkMesh& mesh = *surface->mesh_;
    const nav::Spot start = mesh.nearest(surface->toMesh(from), kSnapReach).value();
    const nav::Route route = mesh.route(start, surface->toMesh(to));
    NavPath path{route.status, mesh.corners(start.point, route.end, route.polygons)};
    for (Vec3& corner : path.corners) corner = surface->toWorld(corner);
    return path;
}

NavSurface* Navigation::nearestSurface(Vec3 point, float reach, AgentKind kind) const {
    NavSurface* nearest = nullptr;
    float least = INFINITY;
    for (NavSurface* surface : surfaces_) {
        if (surface->kind != kind || !surface->mesh_) continue;
        const Vec3 local = surface->toMesh(point);
        const auto spot = surface->mesh_->nearest(local, reach);
        // Equal distances keep the surface that was enabled first.
        if (!spot || distance(local, spot->point) >= least) continue;
        least = distance(local, spot->point);
        nearest = surface;
    }
    return nearest;
}

} // namespace engine
