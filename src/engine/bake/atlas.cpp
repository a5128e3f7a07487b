/*
 * Lays the triangles that take a lightmap out in one rectangle of texels and records which point
 * of a surface each texel stands for. `findCharts` groups triangles that meet, `flatten` projects
 * each group onto a plane and sizes it in texels, and `pack` finds the groups their places. The
 * constructor depends on that order: `flatten` writes corners relative to their own chart, and
 * only after `pack` can the origins be added and the texels be matched with their nearest
 * triangles.
 */
#include "engine/bake/atlas.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace engine::bake {
namespace {

constexpr int kLongestSide = 256;

// `flatten` sets the size, which counts the texels at both ends, and `pack` sets the origin.
struct Chart {
    std::vector<int> triangles;
    glm::ivec2 size;
    glm::ivec2 origin;
};

class Groups {
public:
    explicit Groups(std::size_t count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }

    // Halves the path while it climbs to the root, so that later searches are shorter.
    int of(int member) {
        while (parents_[member] != member) member = parents_[member] = parents_[parents_[member]];
        return member;
    }
    /// Joins it to whichever member had that key first.
    template <class Key>
    void joinBy(std::map<Key, int>& firstWith, const Key& key, int member) {
        // For a new key the first member is `member` itself, and the join changes nothing.
        const int other = of(firstWith.try_emplace(key, member).first->second);
        parents_[of(member)] = other;
    }

private:
    std::vector<int> parents_;
};

/// Which of six ways it faces most; what faces one way can be laid flat together.
int facing(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    // The margin settles walls at 45 degrees on z, however x and z are rounded: (0.707, 0, 0.707)
    // gives axis 2 and the result 4. Straight down, (0, -1, 0), gives 2 * 1 + 1 = 3.
    const int axis = size.y >= size.x && size.y >= size.z ? 1 : size.x > size.z + 0.01f ? 0 : 2;
    return 2 * axis + (direction[axis] < 0);
}

// Triangles that share a vertex must share a chart, because a vertex gets a single lightmap
// coordinate. Those that merely touch are joined only if position, normal and facing all agree.
std::vector<Chart> findCharts(const std::vector<Triangle>& triangles) {
    Groups groups(triangles.size());
    std::map<std::uint32_t, int> byVertex;
    std::map<std::array<long, 7>, int> byCorner;
    for (int i = 0; i < std::ssize(triangles); ++i)
        for (int corner = 0; triangles[i].takesLightmap && corner < 3; ++corner) {
            // Rounding after scaling lets corners match within steps of 0.002 in position and 0.02
            // in the normal: x = 1.0004 and x = 1 both become 500.
            const Vec3 at = triangles[i].corners[corner] * 500.0f,
                       normal = triangles[i].normals[corner] * 50.0f;
            groups.joinBy(byVertex, triangles[i].vertices[corner], i);
            groups.joinBy(byCorner,
                          {std::lround(at.x), std::lround(at.y), std::lround(at.z), std::lround(normal.x),
                           std::lround(normal.y), std::lround(normal.z), facing(triangles[i].front)},
                          i);
        }

    // Ordered by group, so the order of the charts follows from that of the triangles alone.
    std::map<int, Chart> byGroup;
    for (int i = 0; i < std::ssize(triangles); ++i)
        if (triangles[i].takesLightmap) byGroup[groups.of(i)].triangles.push_back(i);
    std::vector<Chart> charts;
    for (auto& [group, chart] : byGroup) charts.push_back(std::move(chart));
    return charts;
}

/// Lays it flat, turned so that it fits the smallest rectangle that has a side along its largest triangle.
void flatten(Chart& chart, std::vector<Triangle>& triangles, float texelSize) {
    Vec3 normal;
    for (const int i : chart.triangles) normal += triangles[i].front * triangles[i].area();
    const Triangle& largest =
        triangles[std::ranges::max(chart.triangles, {}, [&](int i) { return triangles[i].area(); })];
    // Opposed triangles can cancel out in the sum; the largest one's own normal then takes over.
    normal = dot(normal, largest.front) > 0 ? glm::normalize(normal) : largest.front;

    glm::mat3 toPlane;
    Bounds extent;
    const auto cost = [](const Bounds& bounds) { return bounds.size().x * bounds.size().y; };
    for (int edge = 0; edge < 3; ++edge) {
        // At right angles to the edge within the plane, which leaves the edge itself as the x
        // axis. An edge without length gives no direction and is skipped.
        const Vec3 up = normalized(cross(normal, largest.corners[(edge + 1) % 3] - largest.corners[edge]));
        if (up == Vec3()) continue;
        // The axes become rows, so multiplying by a corner gives its coordinates along them; z,
        // the height above the plane, is dropped later.
        const glm::mat3 candidate = glm::transpose(glm::mat3{cross(up, normal), up, normal});
        Bounds bounds;
        for (const int i : chart.triangles)
            for (const Vec3& corner : triangles[i].corners) bounds.include(candidate * corner);
        if (extent.isEmpty() || cost(bounds) < cost(extent)) {
            toPlane = candidate;
            extent = bounds;
        }
    }
    if (extent.isEmpty()) extent = {Vec3(0), Vec3(1)};

    // Keeps the divisions below from meeting a zero when the chart has no extent along an axis.
    const Vec2 metres = glm::max(Vec2(extent.size()), Vec2(1e-5f));
    // Steps lie between texel middles, hence one more texel than steps: 2 by 0.5 metres at a texel
    // size of 0.25 are 8 by 2 steps and 9 by 3 texels. A chart that would exceed `kLongestSide`
    // gets coarser texels instead.
    const Vec2 steps = clamp(glm::round(metres / texelSize), Vec2(1), Vec2(kLongestSide - 1));
    const bool isUpright = steps.y > steps.x;
    const auto lying = [&](Vec2 place) { return isUpright ? Vec2{place.y, place.x} : place; };
    chart.size = lying(steps + 1.0f);
    for (const int i : chart.triangles)
        for (int corner = 0; corner < 3; ++corner) {
            const Vec2 place = Vec2(toPlane * triangles[i].corners[corner] - extent.min) / metres;
            triangles[i].texels[corner] = lying(clamp(place, Vec2(0), Vec2(1)) * steps);
        }
}

/// On shelves, the tallest first. Returns the size of the whole.
glm::ivec2 pack(std::vector<Chart>& charts) {
    std::ranges::stable_sort(charts, std::greater{}, [](const Chart& chart) { return chart.size.y; });
    int area = 0, width = 1;
    for (const Chart& chart : charts) {
        area += chart.size.x * chart.size.y;
        width = std::max(width, chart.size.x);
    }
    // At least as wide as the widest chart, so that each one fits on an empty shelf.
    width = std::max(width, int(std::sqrt(area)));

    glm::ivec2 next{0};
    int height = 1;
    for (Chart& chart : charts) {
        // Charts of 9x3, 5x2 and 4x2 have an area of 45, so the width is max(9, 6) = 9. They land
        // at (0, 0), (0, 3) and (5, 3), and the whole is 9x5.
        if (next.x + chart.size.x > width) next = {0, height};
        chart.origin = next;
        next.x += chart.size.x;
        height = std::max(height, next.y + chart.size.y);
    }
    return {width, height};
}

/// The corners' weights at the triangle's point that is nearest to `place`.
Vec3 nearestWeights(const std::array<Vec2, 3>& corners, Vec2 place) {
    // Twice the signed area opposite each corner; dividing by their sum cancels the winding. For
    // corners (0, 0), (4, 0), (0, 4) and the place (1, 1) they are 8, 4 and 4, giving weights of
    // 0.5, 0.25 and 0.25.
    Vec3 areas;
    for (int i = 0; i < 3; ++i) {
        const Vec2 a = corners[(i + 1) % 3] - place, b = corners[(i + 2) % 3] - place;
        areas[i] = a.x * b.y - a.y * b.x;
    }
    if (const float whole = areas.x + areas.y + areas.z; whole != 0)
        if (const Vec3 inside = areas / whole; inside.x >= 0 && inside.y >= 0 && inside.z >= 0) return inside;

    // Outside the triangle, or when it has no area, the nearest point is sought on the three
    // edges.
    Vec3 best{1, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = corners[(i + 1) % 3] - corners[i];
        Vec3 weights;
        weights[(i + 1) % 3] = fractionBetween(0, dot(edge, edge), dot(place - corners[i], edge));
        weights[i] = 1 - weights[(i + 1) % 3];
        if (distance(weighted(corners, weights), place) < distance(weighted(corners, best), place))
            best = weights;
    }
    return best;
}

} // namespace

Atlas::Atlas(std::vector<Triangle>& triangles, float texelSize) {
    std::vector<Chart> charts = findCharts(triangles);
    for (Chart& chart : charts) flatten(chart, triangles, texelSize);
    const glm::ivec2 size = pack(charts);
    width = size.x;
    height = size.y;
    texels.resize(std::size_t(width) * height);

    // Filtering reads a texel from up to a diagonal away.
    constexpr float kFilterReach = 1.42f;
    // Texels that no triangle comes closer to than this keep `kNone`.
    std::vector<float> distances(texels.size(), kFilterReach);
    for (int chart = 0; chart < std::ssize(charts); ++chart)
        for (const int triangle : charts[chart].triangles) {
            auto& corners = triangles[triangle].texels;
            for (Vec2& corner : corners) corner += Vec2(charts[chart].origin);
            // Corners lie between 0 and size - 1 within their chart, so this box stays inside the
            // chart's rectangle and needs no check against the atlas.
            const glm::ivec2 low(glm::floor(glm::min(corners[0], glm::min(corners[1], corners[2]))));
            const glm::ivec2 high(glm::ceil(glm::max(corners[0], glm::max(corners[1], corners[2]))));
            for (int y = low.y; y <= high.y; ++y)
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec3 weights = nearestWeights(corners, {x, y});
                    const float away = distance(weighted(corners, weights), Vec2(x, y));
                    // On a tie the earlier triangle keeps the texel.
                    if (away >= distances[y * width + x]) continue;
                    distances[y * width + x] = away;
                    texels[y * width + x] = {chart, triangle, weights};
                }
        }
}

// Checks x and y separately, as an index alone would run on into the next row.
int Atlas::neighbour(int texel, int right, int up) const {
    const int x = texel % width + right, y = texel / width + up;
    if (x < 0 || y < 0 || x >= width || y >= height) return kNone;
    return texels[y * width + x].chart == texels[texel].chart ? y * width + x : kNone;
}

} // namespace engine::bake
