#pragma once

#include "engine/nav/navigation.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <span>

namespace engine::nav {

struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

struct Route {
    PathStatus status = PathStatus::Invalid;
    std::vector<dtPolyRef> polygons;
    Vec3 end;
};

/// One tile's baked data; empty where nobody can walk.
struct TileData {
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, nullptr};
    int size = 0;
};

/// A baked mesh and the searches on it, in the space of its surface.
class WalkMesh {
public:
    static constexpr int kLongestRoute = 2048;
    static constexpr int kMostCorners = 256;

    WalkMesh(float tileWidth, std::vector<TileData> tiles);

    std::optional<Spot> nearest(Vec3 point, float reach) const;
    Route route(const Spot& start, Vec3 destination) const;
    /// The shortest line through the polygons, or its first `most` corners.
    std::vector<Vec3> corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons,
                              int most = kMostCorners) const;

    dtNavMeshQuery* query() { return &query_; }
    const dtQueryFilter* filter() const { return &filter_; }

private:
    std::vector<TileData> tiles_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
};

} // namespace engine::nav
