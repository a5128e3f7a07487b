/*
 * Moves a point along a route kept in a Detour path corridor. headFor() searches from the current
 * footing and fills the corridor, advance() spends a length by walking to corners or crossing
 * links, and push() shifts the point over the mesh. The length still to go is cached, so whatever
 * changes the position or the route must forget it.
 */
#include "engine/nav/detail/walker.h"

namespace engine::nav {
namespace {

constexpr int kMostCornersInOneMove = 4;
/// How far ahead it looks for a straighter way than the search found.
constexpr float kShortcutRange = 20;

Vec3 toVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

} // namespace

Walker::Walker(std::shared_ptr<WalkMesh> mesh, const Spot& start) : mesh_(std::move(mesh)) {
    corridor_.init(WalkMesh::kLongestRoute);
    corridor_.reset(start.polygon, &start.point.x);
}

PathStatus Walker::headFor(Vec3 destination) {
    dropRoute();
    const Route route = mesh_->route(footing(), destination);
    hasRoute_ = route.status != PathStatus::Invalid;
    if (hasRoute_) corridor_.setCorridor(&route.end.x, route.polygons.data(), int(route.polygons.size()));
    forgetLength();
    return route.status;
}

// The corridor shrinks to the polygon underfoot, with its target where the point stands. On a link
// that is the far end, and the crossing still goes on.
void Walker::dropRoute() {
    const Spot here = footing();
    corridor_.reset(here.polygon, &here.point.x);
    hasRoute_ = false;
    forgetLength();
}

void Walker::advance(float length) {
    // A negative rest means the corner was not reached and ends the loop. What is left after the
    // last round is dropped.
    for (int corner = 0; corner < kMostCornersInOneMove && length > 0; ++corner)
        length = onLink_ ? crossLink(length) : walkToCorner(length);
    forgetLength();
}

void Walker::push(Vec3 offset) {
    if (onLink_) return;
    const Vec3 to = position() + offset;
    corridor_.movePosition(&to.x, mesh_->query(), mesh_->filter());
    // Without a route the target has to come along, or the corridor would still lead to the old
    // place.
    if (hasRoute_)
        forgetLength();
    else
        dropRoute();
}

Spot Walker::footing() const {
    return {corridor_.getFirstPoly(), toVec3(corridor_.getPos())};
}

float Walker::crossLink(float length) {
    const Vec3 end = footing().point;
    // With 3 to go, a length of 1 leaves -2 and the point stays on the link; a length of 5 leaves
    // 2 to walk beyond it.
    const float left = length - distance(*onLink_, end);
    onLink_ = left < 0 ? std::optional(moveTowards(*onLink_, end, length)) : std::nullopt;
    return left;
}

float Walker::walkToCorner(float length) {
    // The first of these is where it stands, which the search drops again.
    constexpr int kAhead = 4;
    Vec3 corners[kAhead];
    unsigned char flags[kAhead];
    dtPolyRef polygons[kAhead];
    const int count =
        corridor_.findCorners(&corners[0].x, flags, polygons, kAhead, mesh_->query(), mesh_->filter());
    if (count == 0) {
        dropRoute();
        return 0;
    }

    const Vec3 from = position();
    const float toCorner = engine::length(flattened(corners[0] - from));
    // At the start of a link the corridor jumps to the far end, while onLink_ keeps the visible
    // position here. No length is used up yet.
    if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION && toCorner < kArrival) {
        dtPolyRef ends[2];
        Vec3 start, end;
        if (corridor_.moveOverOffmeshConnection(polygons[0], ends, &start.x, &end.x, mesh_->query()))
            onLink_ = from;
        return length;
    }

    const Vec3 to = blend(from, corners[0], length / toCorner);
    corridor_.movePosition(&to.x, mesh_->query(), mesh_->filter());
    if (count > 1 && !(flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION))
        corridor_.optimizePathVisibility(&corners[1].x, kShortcutRange, mesh_->query(), mesh_->filter());
    return length - toCorner;
}

float Walker::remaining(float enough) const {
    // A partial count still answers a question about a shorter distance, so it is measured again
    // only when it falls short.
    if (!length_ || !(length_->isWhole || length_->metres >= enough)) length_ = measure(enough);
    return length_->metres;
}

Walker::Length Walker::measure(float enough) const {
    constexpr int kFewCorners = 8;
    const Vec3 start = position();
    const std::span polygons(corridor_.getPath(), corridor_.getPathCount());
    // Eight corners are tried first, then the full number. The second round always returns, since
    // its result counts as whole.
    for (int most = kFewCorners;; most = WalkMesh::kMostCorners) {
        Length length;
        Vec3 last = start;
        if (onLink_) length.metres = distance(std::exchange(last, footing().point), footing().point);
        if (!hasRoute_) return length;
        const auto corners = mesh_->corners(last, toVec3(corridor_.getTarget()), polygons, most);
        for (const Vec3& corner : corners) length.metres += distance(std::exchange(last, corner), corner);
        length.isWhole = int(corners.size()) < most || most == WalkMesh::kMostCorners;
        if (length.isWhole || length.metres >= enough) return length;
    }
}

} // namespace engine::nav
