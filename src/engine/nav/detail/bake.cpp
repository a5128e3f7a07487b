/*
 * Turns solids into a tiled Detour mesh on background threads. TileBaker::split() cuts the solids
 * into triangles and hands them to the tiles they reach, borders included. bake() then runs Recast
 * on one tile: findGround() rasterizes, filters and erodes, regions become contours and polygons,
 * and pack() serializes them together with the links. bakeMesh() shares the tiles out among
 * workers that read one const baker and write to separate slots. Bake owns the future and the flag
 * that stops the workers between two tiles.
 */
#include "engine/nav/detail/bake.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine::nav {
namespace {

// Along one side of a tile, without its border: cells of 0.25 make a tile 24 wide.
constexpr int kTileCells = 96;
constexpr float kCellHeight = 0.1f;
/// In cells: how far an outline may stray, and how long one of its edges may be.
constexpr float kOutlineError = 1.1f;
constexpr int kLongestEdge = 48;
/// In square metres: smaller islands, such as the tops of crates, are dropped.
constexpr float kSmallestIsland = 1.5f;
constexpr int kMergedRegionCells = 400;
constexpr float kHeightSampleCells = 6;
constexpr float kLinkSnap = 1;
constexpr unsigned short kWalkable = 1;
constexpr int kCapsuleSides = 8;

using Triangle = std::array<Vec3, 3>;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// What this throws on a worker thread is kept in that worker's future until bakeMesh() asks for
// it.
void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot bake a tile of the navigation mesh");
}

/// A box, or the prism that stands in for a capsule: its outline from above, clockwise.
std::vector<Vec3> outlineOf(const Solid& solid) {
    const Vec3 half = solid.extent;
    if (solid.kind == Solid::Kind::Box)
        return {{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}};
    // The corners lie on a circle of radius half.x, 45 degrees apart, so midway between two of
    // them the prism reaches only 0.92 of that radius.
    std::vector<Vec3> outline;
    for (int side = 0; side < kCapsuleSides; ++side)
        outline.push_back(turnAbout(kUp, 360.f * float(side) / kCapsuleSides) * kForward * half.x);
    return outline;
}

std::vector<Triangle> trianglesOf(const Blueprint::Placed& placed) {
    const Solid& solid = placed.solid;
    std::vector<Triangle> triangles;
    // For a mesh the extent is a scale; for the other shapes it is half the size.
    if (const Mesh* mesh = solid.mesh.get()) {
        const auto corner = [&](std::size_t i) {
            return mesh->vertices[mesh->indices[i]].position * solid.extent;
        };
        // One or two indices left over at the end make no triangle and are ignored.
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
    } else {
        const std::vector<Vec3> outline = outlineOf(solid);
        const Vec3 up = kUp * solid.extent.y;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec3 &a = outline[i], &b = outline[(i + 1) % outline.size()];
            // Each edge of the outline gives a slice of the top, a slice of the bottom and two
            // triangles of the side, so a box has 16. The order of corners matters: for the edge
            // from (-1, 0, -1) to (-1, 0, 1) the top's cross product has a y of +2. Reversed,
            // findGround() would take the top for an underside and nobody could walk on it.
            triangles.insert(triangles.end(), {{up, a + up, b + up},
                                               {-up, b - up, a - up},
                                               {a - up, b - up, b + up},
                                               {a - up, b + up, a + up}});
        }
    }
    for (Triangle& triangle : triangles)
        for (Vec3& corner : triangle) corner = placed.pose.position + placed.pose.rotation * corner;
    return triangles;
}

/// What reaches into one tile or its border.
struct TileInput {
    int x, z;
    std::vector<Triangle> triangles;
    // These point into the blueprint's list of solids, which must outlive the tile and stay
    // unchanged.
    std::vector<const Blueprint::Placed*> blocks;
    Bounds bounds;
};

// Its methods are const and alter no member, which is what lets several threads bake with the same
// baker. It refers to the blueprint and does not copy it.
class TileBaker {
public:
    // Sizes become whole cells, rounded up for radius and height. The 0.01 taken off keeps a
    // rounding error such as 3.0001 from becoming 4 cells. With cells of 0.25, a slope limit of 45
    // degrees and a climb of 0.4, the slope rises 0.5 over two cells, so climb_ is 5 steps of
    // height and not 4.
    explicit TileBaker(const Blueprint& blueprint)
        : blueprint_(blueprint), agent_(blueprint.agent), cell_(blueprint.cellSize),
          radius_(int(std::ceil(agent_.radius / cell_ - 0.01f))), border_(radius_ + 3),
          height_(int(std::ceil(agent_.height / kCellHeight))),
          // With coarse cells a permitted slope would otherwise count as a row of ledges.
          climb_(int(std::lround(std::max(agent_.climb, 2 * cell_ * std::tan(radians(agent_.slopeLimit))) /
                                 kCellHeight))) {}

    float tileWidth() const { return kTileCells * cell_; }

    // The map sorts the tiles by x and then z, and a tile exists only where a triangle reaches it.
    std::vector<TileInput> split() const {
        std::map<std::pair<int, int>, TileInput> tiles;
        for (const Blueprint::Placed& placed : blueprint_.solids) {
            for (const Triangle& triangle : trianglesOf(placed)) {
                Bounds bounds;
                for (const Vec3& corner : triangle) bounds.include(corner);
                forEachTile(bounds, [&](int x, int z, const Bounds& clipped) {
                    TileInput& tile = tiles.try_emplace({x, z}, TileInput{x, z}).first->second;
                    tile.triangles.push_back(triangle);
                    // Only the part within the volume counts for the tile's bounds, which later
                    // set the height range of its heightfield. The triangle itself is kept whole.
                    tile.bounds.include(clipped.min);
                    tile.bounds.include(clipped.max);
                });
            }
            if (isRoomy(placed))
                forEachTile(placed.solid.bounds(placed.pose), [&](int x, int z, const Bounds&) {
                    // The solid's own triangles went in first, so the tiles they reach exist by
                    // now. Its bounds may touch others, for which at() would throw.
                    if (tiles.contains({x, z})) tiles.at({x, z}).blocks.push_back(&placed);
                });
        }
        std::vector<TileInput> list;
        for (auto& [place, tile] : tiles) list.push_back(std::move(tile));
        return list;
    }

    TileData bake(const TileInput& tile) const {
        rcContext context(false);
        const auto ground = findGround(context, tile);
        // Recast counts in cells: with cells of 0.25 this is 1.5 / 0.0625 = 24.
        const int smallestIsland = int(kSmallestIsland / (cell_ * cell_));
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        check(rcBuildDistanceField(&context, *ground) &&
              rcBuildRegions(&context, *ground, border_, smallestIsland, kMergedRegionCells) &&
              rcBuildContours(&context, *ground, kOutlineError, kLongestEdge, *outlines));
        // Nobody can walk here. The result has no bytes, and WalkMesh drops such tiles.
        if (outlines->nconts == 0) return {};
        check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
              rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleCells * cell_, kCellHeight,
                                    *heights));
        if (polygons->npolys == 0) return {};
        // Recast leaves these flags at zero, and Detour's default filter passes only polygons that
        // have a flag set.
        std::fill_n(polygons->flags, polygons->npolys, kWalkable);
        return pack(tile, *polygons, *heights);
    }

private:
    /// Only surfaces are baked, so the inside of such a solid would look like a room.
    bool isRoomy(const Blueprint::Placed& placed) const {
        // The inside is marked as an upright prism, which would not fit a solid tilted by more
        // than about 2.6 degrees. A solid no taller than the agent is left out, as it has no room
        // to stand in.
        constexpr float kUpright = 0.999f;
        return !placed.solid.mesh && 2 * placed.solid.extent.y > agent_.height &&
               (placed.pose.rotation * kUp).y > kUpright;
    }

    template <class Visit>
    void forEachTile(Bounds bounds, const Visit& visit) const {
        if (const Bounds& volume = blueprint_.volume; !volume.isEmpty())
            bounds = {glm::max(bounds.min, volume.min), glm::min(bounds.max, volume.max)};
        // What lies wholly outside the volume now has a minimum above its maximum on some axis,
        // and reaches no tile.
        if (any(greaterThan(bounds.min, bounds.max))) return;
        // The border makes neighbours share what lies near their edge. With tiles 24 wide and a
        // border of 1.25, a triangle from x = 23 to 23.5 goes to tile 0 and, as 24.75 / 24 is
        // above 1, to tile 1 as well. floor() also keeps negative places right, where a plain cast
        // would round towards zero.
        const Vec3 first = floor((bounds.min - float(border_) * cell_) / tileWidth());
        const Vec3 last = floor((bounds.max + float(border_) * cell_) / tileWidth());
        for (int x = int(first.x); x <= int(last.x); ++x)
            for (int z = int(first.z); z <= int(last.z); ++z) visit(x, z, bounds);
    }

    Owned<rcCompactHeightfield> findGround(rcContext& context, const TileInput& tile) const {
        const int width = kTileCells + 2 * border_;
        // The field begins one border before the tile: tile 1 with 5 border cells of 0.25 starts
        // at 91 * 0.25 = 22.75. Its lowest height is set one and a half steps below a whole step,
        // so that a floor at a whole step falls amid a step and not on an edge, where rounding
        // would decide.
        Vec3 low = Vec3(tile.x * kTileCells - border_, 0, tile.z * kTileCells - border_) * cell_;
        Vec3 high = low + float(width) * cell_;
        // All tiles share one grid of heights, so that they meet.
        low.y = (std::floor(tile.bounds.min.y / kCellHeight) - 1.5f) * kCellHeight;
        high.y = tile.bounds.max.y + kCellHeight;

        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        check(rcCreateHeightfield(&context, *solid, width, width, &low.x, &high.x, cell_, kCellHeight));
        // The y of a unit normal is the cosine of the slope, so a limit of 45 degrees asks for at
        // least 0.707.
        const float flattestWall = std::cos(radians(agent_.slopeLimit));
        for (const auto& [a, b, c] : tile.triangles) {
            // Steep triangles and undersides are rasterized too, since they block the way and take
            // away headroom.
            const bool isWalkable = normalized(cross(b - a, c - a)).y >= flattestWall;
            check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                                      isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, climb_));
        }
        // The order matters: this filter makes low obstacles walkable again, and after the ledge
        // filter it could undo that one's work.
        rcFilterLowHangingWalkableObstacles(&context, climb_, *solid);
        rcFilterLedgeSpans(&context, height_, climb_, *solid);
        rcFilterWalkableLowHeightSpans(&context, height_, *solid);

        Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        check(rcBuildCompactHeightfield(&context, height_, climb_, *solid, *ground));
        // The range is lowered by the climb so that the floor beneath a block is closed but its
        // top stays open. For a block from 0 to 3 and a climb of 0.4, heights from -0.4 to 2.6 are
        // closed, and the top at 3 is not.
        for (const Blueprint::Placed* block : tile.blocks) {
            std::vector<Vec3> outline = outlineOf(block->solid);
            for (Vec3& corner : outline) corner = block->pose.position + block->pose.rotation * corner;
            const Bounds bounds = block->solid.bounds(block->pose);
            rcMarkConvexPolyArea(&context, &outline[0].x, int(outline.size()), bounds.min.y - agent_.climb,
                                 bounds.max.y - agent_.climb, RC_NULL_AREA, *ground);
        }
        // Erosion has to come after this and the blocks, so that the agent's radius is kept clear
        // of their edges as well as of walls.
        keepWithinVolume(*ground);
        check(rcErodeWalkableArea(&context, radius_, *ground));
        return ground;
    }

    void keepWithinVolume(rcCompactHeightfield& ground) const {
        const Bounds& volume = blueprint_.volume;
        if (volume.isEmpty()) return;
        for (int i = 0; i < ground.width * ground.height; ++i) {
            // The centre of the column, at the volume's middle height, so that only x and z
            // decide. Heights were limited by the tile's bounds.
            const Vec3 column(ground.bmin[0] + (float(i % ground.width) + 0.5f) * cell_, volume.center().y,
                              ground.bmin[2] + (float(i / ground.width) + 0.5f) * cell_);
            if (!volume.contains(column))
                std::fill_n(ground.areas + ground.cells[i].index, ground.cells[i].count, RC_NULL_AREA);
        }
    }

    TileData pack(const TileInput& tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const {
        // Every tile is given every link, and keeps those that touch it.
        std::vector<Vec3> linkEnds;
        std::vector<unsigned char> linkDirections;
        for (const Blueprint::Link& link : blueprint_.links) {
            linkEnds.insert(linkEnds.end(), {link.start, link.end});
            linkDirections.push_back(link.isTwoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
        // Without links the vectors are empty and linkEnds has no first element to point at, hence
        // the null pointer below.
        const std::size_t links = blueprint_.links.size();
        const std::vector<float> linkSnaps(links, kLinkSnap);
        const std::vector<unsigned short> linkFlags(links, kWalkable);
        const std::vector<unsigned char> linkAreas(links, RC_WALKABLE_AREA);

        // The recipe only points into the vectors above and the Recast meshes, so they must live
        // until the data is created.
        dtNavMeshCreateParams recipe{
            .verts = polygons.verts,
            .vertCount = polygons.nverts,
            .polys = polygons.polys,
            .polyFlags = polygons.flags,
            .polyAreas = polygons.areas,
            .polyCount = polygons.npolys,
            .nvp = polygons.nvp,
            .detailMeshes = heights.meshes,
            .detailVerts = heights.verts,
            .detailVertsCount = heights.nverts,
            .detailTris = heights.tris,
            .detailTriCount = heights.ntris,
            .offMeshConVerts = links ? &linkEnds[0].x : nullptr,
            .offMeshConRad = linkSnaps.data(),
            .offMeshConFlags = linkFlags.data(),
            .offMeshConAreas = linkAreas.data(),
            .offMeshConDir = linkDirections.data(),
            .offMeshConCount = int(links),
            .tileX = tile.x,
            .tileY = tile.z,
            .bmin = {polygons.bmin[0], polygons.bmin[1], polygons.bmin[2]},
            .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
            .walkableHeight = agent_.height,
            .walkableRadius = agent_.radius,
            .walkableClimb = float(climb_) * kCellHeight,
            .cs = cell_,
            .ch = kCellHeight,
            .buildBvTree = true,
        };
        unsigned char* bytes = nullptr;
        int size = 0;
        check(dtCreateNavMeshData(&recipe, &bytes, &size));
        // Detour allocated the bytes, so its own dtFree has to release them.
        return {{bytes, dtFree}, size};
    }

    // The order counts: members are initialized in this order, and border_ is computed from
    // radius_, which in turn needs agent_ and cell_.
    const Blueprint& blueprint_;
    const AgentSize& agent_;
    float cell_;
    /// In cells.
    int radius_, border_, height_, climb_;
};

std::shared_ptr<WalkMesh> bakeMesh(const Blueprint& blueprint, const std::atomic<bool>& isCalledOff) {
    const TileBaker baker(blueprint);
    const std::vector<TileInput> inputs = baker.split();
    // Full size from the start: each worker fills its own elements without a lock, and growing the
    // vector would move them.
    std::vector<TileData> tiles(inputs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each tile to one thread. When called off, a thread finishes its
        // current tile and leaves the rest empty.
        for (std::size_t i = next++; i < inputs.size() && !isCalledOff; i = next++)
            tiles[i] = baker.bake(inputs[i]);
    };
    // This thread works too, and one core is left to the game.
    std::vector<std::future<void>> workers;
    // With 8 cores this starts 6 workers, which makes 7 threads with this one. If the count is
    // unknown it is 0, no worker starts and this thread bakes everything.
    for (unsigned core = 2; core < std::thread::hardware_concurrency(); ++core)
        workers.push_back(std::async(std::launch::async, work));
    work();
    // This rethrows a worker's exception. The other futures still wait for their threads when
    // destroyed, and being declared last they go before the locals those threads use.
    for (auto& worker : workers) worker.get();
    return std::make_shared<WalkMesh>(baker.tileWidth(), std::move(tiles));
}

} // namespace

// The task owns the blueprint but only refers to the flag. The flag is declared before the future,
// so it is ready before the task starts and outlives the wait in the future's destructor.
Bake::Bake(Blueprint blueprint)
    : result_(std::async(std::launch::async, bakeMesh, std::move(blueprint), std::cref(isCalledOff_))) {}

// Not to be asked after take(), which leaves the future without a result to wait for.
bool Bake::isDone() const {
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine::nav
