/*
 * Walks an object over a navigation surface. onFrame() secures a footing, walk() sets the pace and
 * advances the walker, and placeObject() moves the object to it. The walker lives in the mesh's
 * space, so points are converted on the way in and out. findFooting() must succeed before the
 * walker or surface is used for moving: it replaces the walker when the mesh has changed or the
 * object was moved away, and then plans the way again.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/detail/walker.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// An object that somebody else has moved farther than this has been put somewhere else on purpose.
constexpr float kTeleport = 0.5f;
/// How quickly the feet follow the real ground, per second; stairs would otherwise shake the body.
constexpr float kLiftRate = 15;

} // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

bool NavAgent::setDestination(Vec3 destination) {
    if (!isLive()) return false;
    const bool stands = findFooting();
    // Kept even without a footing, so that findFooting() can plan the way once it finds ground.
    destination_ = destination;
    status_ = PathStatus::Invalid;
    if (stands) plan();
    return status_ != PathStatus::Invalid;
}

void NavAgent::resetPath() {
    destination_.reset();
    status_ = PathStatus::Complete;
    if (walker_) walker_->dropRoute();
    velocity_ = {};
    pace_ = 0;
}

bool NavAgent::hasPath() const {
    const float arrival = stoppingDistance + nav::Walker::kArrival;
    // Counting 1 beyond the arrival distance is enough to decide this, and spares measuring a long
    // route.
    return remainingWithin(arrival + 1) > arrival;
}

float NavAgent::remainingDistance() const {
    return remainingWithin(INFINITY);
}

float NavAgent::remainingWithin(float enough) const {
    return walker_ ? walker_->remaining(enough) : 0;
}

bool NavAgent::isOnSurface() const {
    // A surface that now holds another mesh makes the walker's polygons meaningless.
    return walker_ && surface_ && surface_->isLive() && surface_->mesh_ == walker_->mesh();
}

bool NavAgent::warp(Vec3 position) {
    resetPath();
    // Without this, a warp shorter than kTeleport would pass for the old footing.
    walker_.reset();
    object().setPosition(position);
    return isLive() && findFooting();
}

void NavAgent::move(Vec3 offset) {
    if (!isLive() || !findFooting()) return;
    // The offset is in world space and the walker in the mesh's, so it is turned back by the
    // surface's rotation.
    walker_->push(inverse(surface_->object().rotation()) * offset);
    placeObject();
}

void NavAgent::onFrame() {
    velocity_ = {};
    if (!findFooting() || deltaTime() <= 0) return;
    walk();
    placeObject();
}

void NavAgent::onDisable() {
    resetPath();
    walker_.reset();
}

bool NavAgent::findFooting() {
    const Vec3 feet = position() - kUp * baseOffset;
    // Either test will do: an object that stayed put passes the first even if the surface moved,
    // and one carried along by the surface passes the second.
    if (isOnSurface() && (distance(position(), placedAt_) < kTeleport ||
                          distance(feet, surface_->toWorld(walker_->position())) < kTeleport))
        return true;

    walker_.reset();
    surface_ = shared<Navigation>().nearestSurface(feet, Navigation::kSnapReach, kind);
    if (!surface_) return false;
    const auto& mesh = surface_->mesh_;
    walker_ = std::make_unique<nav::Walker>(
        mesh, mesh->nearest(surface_->toMesh(feet), Navigation::kSnapReach).value());
    // A new footing takes on the whole height error at once, where placeObject() would ease it in
    // over several frames.
    lift_ = groundError(surface_->toWorld(walker_->position()));
    placeObject();
    if (destination_) plan();
    return true;
}

void NavAgent::plan() {
    status_ = walker_->headFor(surface_->toMesh(*destination_));
}

void NavAgent::walk() {
    // Farther than this, the way left changes neither the step nor the braking.
    const float fastest = std::max(pace_, speed);
    // The distance needed to stop: at speed 4 and acceleration 8 it is 16 / 16 = 1. Braking
    // without acceleration never ends, so the whole way is measured.
    const float braking = !brakes ? 0 : acceleration > 0 ? fastest * fastest / (2 * acceleration) : INFINITY;
    const float enough = std::max({nav::Walker::kArrival, fastest * deltaTime(), braking}) + 1;
    const float way =
        isStopped || isBlocked ? 0 : remainingWithin(stoppingDistance + enough) - stoppingDistance;
    if (way <= nav::Walker::kArrival) {
        pace_ = 0;
        return;
    }
    pace_ = moveTowards(pace_, speed, acceleration * deltaTime());
    // The highest pace from which it can still stop in time: with 0.25 to go and acceleration 8 it
    // is 2.
    if (brakes) pace_ = std::min(pace_, std::sqrt(2 * acceleration * way));

    const Vec3 from = walker_->position();
    // Limited by the way left, so that a long frame does not carry it past the stopping distance.
    walker_->advance(std::min(pace_ * deltaTime(), way));
    velocity_ = surface_->object().rotation() * (walker_->position() - from) / deltaTime();

    // Compared with the last heading, a right angle keeps the pace, a turn of 120 degrees halves
    // it and a full reversal stops it. Without horizontal movement the object keeps its facing.
    const Vec3 heading = normalized(flattened(velocity_));
    if (heading == Vec3()) return;
    // Doubling back costs speed.
    pace_ *= clamp01(1 + dot(heading, std::exchange(heading_, heading)));
    if (angularSpeed > 0)
        object().setRotation(
            turnTowards(object().rotation(), lookAlong(heading), angularSpeed * deltaTime()));
}

void NavAgent::placeObject() {
    const Vec3 feet = surface_->toWorld(walker_->position());
    // Equal as long as nothing has moved since the last placement, so an agent at rest casts no
    // ray.
    if (feet + kUp * (lift_ + baseOffset) != placedAt_)
        lift_ = blend(lift_, groundError(feet), kLiftRate * deltaTime());
    placedAt_ = feet + kUp * (lift_ + baseOffset);
    object().setPosition(placedAt_);
}

float NavAgent::groundError(Vec3 feet) const {
    // The ray starts this far above the feet and ends twice as far below: with a climb of 0.4 and
    // cells of 0.25, from 0.65 above to 1.3 below.
    const float reach = surface_->agent.climb + surface_->cellSize;
    const CastFilter filter(surface_->layers, Triggers::Ignore);
    const auto hit =
        shared<Physics>().raycast({feet + kUp * reach, kDown}, 3 * reach, filter,
                                  [&](const Hit& hit) { return surface_->isGround(*hit.collider); });
    return hit ? hit->point.y - feet.y : 0;
}

} // namespace engine
