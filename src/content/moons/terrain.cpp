/*
 * Turns a landscape into a grid of corners, and the grid into drawn and solid triangles. The
 * constructor settles heights and colours once: heightAt is the formula behind the corners, while
 * groundAt reads the finished grid, so scenery stands on the triangles themselves. The trail and
 * the clearings level the land and also keep scattered points away.
 */
#include "content/moons/terrain.h"

#include "content/kit/paint.h"
#include "game/common/markers.h"

namespace content {
namespace {

constexpr float kCell = 4;
constexpr int kChunkCells = 12;
/// How far the cliffs reach beyond the valley floor.
constexpr float kRim = 20;
constexpr float kTrailHalfWidth = 3;
constexpr float kCliffSlope = 38;
constexpr Patch kLandingSite{{0, -2}, 15};

Bitmap strata() {
    return paint(256, [](Vec2 uv) {
        const Vec2 wavy{uv.x, glm::fract(uv.y + 0.05f * blotches(uv, {4, 3}, 2))};
        const float bands = 0.6f * blotches(wavy, {2, 14}, 5) + 0.4f * blotches(wavy, {5, 48}, 6);
        const float crack = blend(0.8f, 1.0f, crackDistance(uv, 6, 3) / 0.04f);
        return grey((0.55f + 0.42f * bands + 0.16f * mottle(uv, 16, 8)) * crack);
    });
}

// Compares distances in plan only, but the result carries the height interpolated along its leg.
// The blend weight has to stop at 0 and 1, or a place past a leg's end would get a point off the
// path. The path must not be empty, and neighbouring points must differ in plan, as the leg's
// squared length is a divisor.
Vec3 nearestOn(const std::vector<Vec3>& path, Vec2 place) {
    Vec3 nearest = path.front();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = inPlan(path[i - 1]), along = inPlan(path[i]) - from;
        const Vec3 point = blend(path[i - 1], path[i], dot(place - from, along) / dot(along, along));
        if (distance(inPlan(point), place) < distance(inPlan(nearest), place)) nearest = point;
    }
    return nearest;
}

} // namespace

float swell(Vec2 place, float wavelength, int seed) {
    constexpr float kRepeat = 512;
    // A wavelength of 36 gives round(28.4) = 28 cells in 512 metres. A whole number lets the noise
    // join up where fract wraps, which happens at x = 0 and z = 0, right by the ship.
    return 2 * blotches(glm::fract(place / kRepeat), Vec2(std::round(2 * kRepeat / wavelength)), seed) - 1;
}

float ramp(float from, float to, float value) {
    const float t = fractionBetween(from, to, value);
    return t * t * (3 - 2 * t);
}

// Members are initialized in the order of their declaration, and the grid sizes need landscape_
// and origin_ first. A valley 100 wide gives 140 / 4 = 35 columns and 34 / 12 + 1 = 3 chunk
// columns.
Terrain::Terrain(Builder land, Landscape landscape)
    : land_(land), landscape_(std::move(landscape)), origin_(landscape_.min - kRim),
      columns_(int((landscape_.max.x + kRim - origin_.x) / kCell)),
      rows_(int((landscape_.max.y + kRim - origin_.y) / kCell)),
      chunkColumns_((columns_ - 1) / kChunkCells + 1) {
    // Joins the list before the corners are computed from it, and at its end, so that its height
    // of 0 wins over any clearing it overlaps.
    landscape_.clearings.push_back({kLandingSite});
    for (int row = 0; row <= rows_; ++row)
        for (int column = 0; column <= columns_; ++column) corners_.push_back(cornerAt(column, row));
    for (int i = chunkColumns_ * ((rows_ - 1) / kChunkCells + 1); i > 0; --i)
        chunks_.push_back(land.child("chunk").surface(surfaces::concrete));
    buildGround();
}

float Terrain::heightAt(Vec2 place) const {
    // The cliffs begin 6 metres inside the floor's edge. Midway along an edge, without swell,
    // intoRim is 6: the first ramp is half done, the second not begun, and the cliff has a quarter
    // of its height.
    const Vec2 outside = glm::max(glm::max(landscape_.min - place, place - landscape_.max) + 6.0f, Vec2(0));
    const float intoRim = length(outside) + 4 * swell(place, 36, 91);
    const float crest = 1 + 0.35f * swell(place, 44, 92) + 0.15f * swell(place, 13, 93);
    float height = landscape_.relief(place) + landscape_.cliffHeight * crest *
                                                  (0.5f * ramp(3, 9, intoRim) + 0.5f * ramp(8, 22, intoRim));

    const Vec3 onTrail = nearestOn(landscape_.trail, place);
    height = blend(onTrail.y, height, ramp(kTrailHalfWidth, 11, distance(inPlan(onTrail), place)));
    for (const auto& [patch, level] : landscape_.clearings)
        height = blend(level, height, ramp(patch.radius, patch.radius + 9, distance(patch.center, place)));
    return height;
}

float Terrain::distanceToTrail(Vec2 place) const {
    return distance(inPlan(nearestOn(landscape_.trail, place)), place);
}

float Terrain::sandiness(Vec2 place) const {
    // Without any sands this stays at minus infinity, and the result is 0.
    float depth = -INFINITY;
    for (const Patch& patch : landscape_.sands)
        depth = std::max(depth, patch.radius - distance(patch.center, place));
    // The landing site is firm, as it looks, or a worm beside the ship could bite through the hull.
    depth = std::min(depth + 3 * swell(place, 22, 94),
                     distance(place, kLandingSite.center) - kLandingSite.radius);
    return ramp(-2, 2, depth) * ramp(2, 5, distanceToTrail(place));
}

Vertex Terrain::cornerAt(int column, int row) const {
    const Vec2 place = origin_ + Vec2(column, row) * kCell;
    const auto rise = [&](Vec2 step) { return heightAt(place + step) - heightAt(place - step); };
    // Each rise is measured across one kCell, so kCell is the matching upward part: a rise of 4
    // along x gives (-4, 4, 0), a slope of 45 degrees.
    const Vec3 normal = normalized(Vec3{-rise({kCell / 2, 0}), kCell, -rise({0, kCell / 2})});

    Color color = blend(landscape_.soil, landscape_.soilBlotches, ramp(-0.3f, 0.5f, swell(place, 26, 95)));
    color = blend(color, landscape_.sand, sandiness(place));
    color = blend(color, landscape_.rock, ramp(20, kCliffSlope + 6, angleBetween(normal, kUp)));
    // Both ramps run backwards: wear is full within 1.5 metres of the trail and gone at 4.5.
    const float worn = std::max(ramp(kTrailHalfWidth + 1.5f, 1.5f, distanceToTrail(place)),
                                ramp(kLandingSite.radius - 2, 6, distance(place, kLandingSite.center)));
    color = blend(color, landscape_.trodden, worn).shaded(1 + 0.08f * swell(place, 9, 96));
    return {.position = {place.x, heightAt(place), place.y}, .normal = normal, .color = color};
}

void Terrain::buildGround() {
    const Material ground{landscape_.groundTexture, kWhite, 7};
    const Builder firm = land_.child("firm ground").surface(landscape_.surface);
    const Builder sand = land_.child("sand").surface(surfaces::gravel);
    sand.add<SandWormSpawnAreaTag>();

    const auto lay = [&](int a, int b, int c) {
        const Shape smooth{{corners_[a], corners_[b], corners_[c]}, {{3, false}}};
        const Shape flat = polygon({corners_[a].position, corners_[b].position, corners_[c].position});
        const Vec3 middle = flat.bounds().center();
        const bool isCliff = angleBetween(flat.corners[0].normal, kUp) > kCliffSlope;
        // Only the drawn shape is smoothed. The blocker takes the flat triangle in either case, in
        // agreement with groundAt.
        chunkAt(middle).shape(isCliff ? flat : smooth, isCliff ? rock() : ground);
        (!isCliff && sandiness(inPlan(middle)) > 0.5f ? sand : firm).blocker(flat);
    };
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column) {
            const int near = row * (columns_ + 1) + column, far = near + columns_ + 1;
            // The two triangles meet on the diagonal from near to far + 1, and groundAt relies on
            // that split. The order of corners turns the normals up; reversed, level ground would
            // count as cliff.
            lay(near, far, far + 1);
            lay(near, far + 1, near + 1);
        }
}

Material Terrain::rock() const {
    return {strata, landscape_.rock, 11};
}

Vec3 Terrain::groundAt(Vec2 place) const {
    const Vec2 cell = (place - origin_) / kCell;
    const int column = clamp(int(cell.x), 0, columns_ - 1), row = clamp(int(cell.y), 0, rows_ - 1);
    const auto height = [&](int right, int ahead) {
        return corners_[(row + ahead) * (columns_ + 1) + column + right].position.y;
    };
    const Vec2 within = cell - Vec2(column, row);
    const float third = within.x > within.y ? height(1, 0) : height(0, 1);
    // Goes to the third corner along the longer part, then on to the opposite corner. Heights 0, 2
    // and 3 at (0.75, 0.25) give 2 * 0.75 + 1 * 0.25 = 1.75.
    const float y = height(0, 0) + (third - height(0, 0)) * std::max(within.x, within.y) +
                    (height(1, 1) - third) * std::min(within.x, within.y);
    return {place.x, y, place.y};
}

Builder Terrain::chunkAt(Vec3 point) const {
    const Vec2 cell = (inPlan(point) - origin_) / kCell;
    // The whole-number divisions must come before the multiplication: with 3 chunk columns, row 13
    // and column 30 give 1 * 3 + 2 = 5.
    return chunks_[clamp(int(cell.y), 0, rows_ - 1) / kChunkCells * chunkColumns_ +
                   clamp(int(cell.x), 0, columns_ - 1) / kChunkCells];
}

std::vector<Pose> Terrain::alongTrail(float gap, float aside) const {
    constexpr float kFirstMarker = 7;
    std::vector<Pose> poses;
    float next = kFirstMarker;
    for (std::size_t i = 1; i < landscape_.trail.size(); ++i) {
        const Vec3 from = landscape_.trail[i - 1], leg = flattened(landscape_.trail[i] - from);
        const Quat heading = lookAlong(leg);
        // What is left of a gap carries over to the next leg. With a gap of 13 and legs of 30 and
        // 20, markers stand at 7 and 20, then at 3 and 16. The gap must be above 0, or the loop
        // would not end.
        for (; next < length(leg); next += gap)
            poses.push_back({groundAt(inPlan(from + heading * Vec3{aside, 0, next})), heading});
        next -= length(leg);
    }
    return poses;
}

std::vector<Vec3> Terrain::scatter(int count, Random& random) const {
    constexpr float kIntoRim = 4, kOffTrail = 7;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Each try draws two numbers, and a rejected place is not tried again, so the draws taken
        // from the source depend on count alone.
        const Vec2 place{random.real(landscape_.min.x - kIntoRim, landscape_.max.x + kIntoRim),
                         random.real(landscape_.min.y - kIntoRim, landscape_.max.y + kIntoRim)};
        bool isFree = distanceToTrail(place) > kOffTrail;
        for (const auto& clearing : landscape_.clearings)
            isFree &= distance(clearing.patch.center, place) > clearing.patch.radius + 2;
        if (isFree) points.push_back(groundAt(place));
    }
    return points;
}

} // namespace content
