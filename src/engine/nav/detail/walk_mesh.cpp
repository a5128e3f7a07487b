/*
 * Joins baked tiles into one Detour mesh and searches it. nearest() turns a point into a Spot on a
 * polygon, route() finds the polygons from a Spot towards a destination, and corners() reduces
 * them to a line of points. Detour uses the tiles' bytes in place without owning them, so tiles_
 * has to outlive mesh_.
 */
#include "engine/nav/detail/walk_mesh.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace engine::nav {
namespace {

/// What a polygon's reference has for the numbers of its tile and of itself together.
constexpr int kReferenceBits = 22;
constexpr int kSearchNodes = 16384;
/// Most points are this close to the ground, and a small search is much cheaper.
constexpr float kNearby = 1.5f;

void check(dtStatus status) {
    if (dtStatusFailed(status))
        throw std::runtime_error("the navigation mesh is too large: use larger cells");
}

} // namespace

WalkMesh::WalkMesh(float tileWidth, std::vector<TileData> tiles) : tiles_(std::move(tiles)) {
    std::erase_if(tiles_, [](const TileData& tile) { return !tile.bytes; });
    // Five tiles need 3 bits, which leaves 19 for up to 524288 polygons in a tile. The 1 keeps a
    // bit even without tiles.
    const int tileBits = int(std::bit_width(tiles_.size() | 1));
    const dtNavMeshParams layout{{}, tileWidth, tileWidth, 1 << tileBits, 1 << (kReferenceBits - tileBits)};
    check(mesh_.init(&layout));
    for (const TileData& tile : tiles_) check(mesh_.addTile(tile.bytes.get(), tile.size, 0, 0, nullptr));
    check(query_.init(&mesh_, kSearchNodes));
}

std::optional<Spot> WalkMesh::nearest(Vec3 point, float reach) const {
    if (reach > kNearby)
        if (const auto close = nearest(point, kNearby)) return close;
    const Vec3 extent(reach);
    Spot spot;
    query_.findNearestPoly(&point.x, &extent.x, &filter_, &spot.polygon, &spot.point.x);
    // The search covers a box, whose corners lie 1.73 times the reach away, so the distance is
    // checked as well.
    if (!spot.polygon || distance(point, spot.point) > reach) return {};
    return spot;
}

Route WalkMesh::route(const Spot& start, Vec3 destination) const {
    const auto goal = nearest(destination, Navigation::kSnapReach);
    if (!goal) return {};
    // One less than the walker's corridor is set up for, since Detour wants a path shorter than
    // that capacity.
    Route route{PathStatus::Complete, std::vector<dtPolyRef>(kLongestRoute - 1), goal->point};
    int count = 0;
    query_.findPath(start.polygon, goal->polygon, &start.point.x, &goal->point.x, &filter_,
                    route.polygons.data(), &count, int(route.polygons.size()));
    if (count == 0) return {};
    route.polygons.resize(count);
    // The search did not get to the goal, so the route ends at the point of its last polygon that
    // is closest to it.
    if (route.polygons.back() != goal->polygon) {
        route.status = PathStatus::Partial;
        query_.closestPointOnPoly(route.polygons.back(), &goal->point.x, &route.end.x, nullptr);
    }
    return route;
}

std::vector<Vec3> WalkMesh::corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, int most) const {
    if (polygons.empty()) return {};
    std::vector<Vec3> corners(std::size_t(std::clamp(most, 1, kMostCorners)));
    int count = 0;
    query_.findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), &corners[0].x, nullptr,
                            nullptr, &count, int(corners.size()));
    corners.resize(count);
    return corners;
}

} // namespace engine::nav
