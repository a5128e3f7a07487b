/*
 * Turns rectangles, polygons and text into triangles, grouped into batches by texture. Each shape
 * passes through `vertex`, which applies `mapping` and `alpha`, and then `addPolygon`, which cuts
 * it to `clip` and appends it. Those three members act at the time of the call, so they must be
 * set before drawing, with `clip` in output units. The order of calls is kept in the batches.
 */
#include "engine/ui/painter.h"

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr float kSmallestGlyphs = 8, kLargestGlyphs = 180;
/// Up to this size, upright text on the screen is drawn pixel for pixel.
constexpr float kLargestExactGlyphs = 72;
constexpr float kLargestShiftedGlyphs = 32;

float pixelsPerMetre(const FlatArt& art) {
    constexpr float kNearest = 0.2f, kWithoutCamera = 300;
    const Camera* camera = Camera::main(art.runtime());
    if (!camera) return kWithoutCamera;
    // The least distance keeps the height below from reaching zero. At 2 away and 60 degrees the
    // view is 2.31 high, so a window of 1080 pixels shows about 468 to the unit.
    const float away = std::max(distance(camera->position(), art.position()), kNearest);
    const float viewHeight = 2 * away * std::tan(radians(camera->fieldOfView) / 2);
    return art.shared<Input>().screenSize.y / viewHeight * std::abs(art.object().scale().y);
}

/// Two sizes to the octave, so that text which is approached is drawn anew only now and then.
float steppedGlyphSize(float pixels) {
    // Rounds up, so that glyphs are mostly shrunk rather than enlarged: 20 pixels give 2^4.5,
    // about 22.6.
    return std::exp2(std::ceil(std::log2(clamp(pixels, kSmallestGlyphs, kLargestGlyphs)) * 2) / 2);
}

/// The part of a convex polygon whose coordinate on `axis` lies on the `side` (1 or -1) of `limit`.
std::vector<FlatVertex> cut(const std::vector<FlatVertex>& polygon, int axis, float limit, float side) {
    std::vector<FlatVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const FlatVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side,
                    toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // The share of the edge before the limit: depths 3 and -1 give 0.75. The two lie on
        // different sides, so the divisor is not zero.
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({blend(from.position, to.position, t), blend(from.uv, to.uv, t), from.color});
    }
    return kept;
}

} // namespace

Painter::Painter(const FlatArt& art, std::vector<FlatBatch>& batches)
    : atlas_(art.shared<Atlas>()), batches_(batches), isOnScreen_(art.space() == FlatArt::Space::Screen),
      pixelsPerOutputUnit_(isOnScreen_ ? 1 : pixelsPerMetre(art)) {
    batches_.clear();
}

void Painter::fill(const Area& area, Color color) {
    // The white texel comes from the atlas like the glyphs do, so a plain area can join their
    // batch.
    draw(atlas_.image(nullptr), area, color);
}

void Painter::draw(const Sprite& sprite, const Area& area, Color color, const Area& part) {
    if (area.isEmpty()) return;
    const Area uv = sprite.uv.part(part);
    FlatVertex corners[std::size(kCorners)];
    std::ranges::transform(kCorners, corners,
                           [&](Vec2 corner) { return vertex(area.at(corner), uv.at(corner), color); });
    addPolygon(sprite.page, corners);
}

// `corners` are fractions of the area and of the sprite alike, in order around a convex shape.
void Painter::drawPiece(const Sprite& sprite, const Area& area, Color color, std::span<const Vec2> corners) {
    std::vector<FlatVertex> polygon;
    for (const Vec2& corner : corners)
        polygon.push_back(vertex(area.at(corner), sprite.uv.at(corner), color));
    addPolygon(sprite.page, polygon);
}

void Painter::write(const TextLine& line, Vec2 pen, float size, Color color) {
    const float pixels = size * pixelsPerUnit();
    // Written this way round so that NaN is turned away too.
    if (!(pixels >= 1)) return;
    const bool isUpright = mapping.xAxis.y == 0 && mapping.xAxis.x == mapping.yAxis.y && mapping.xAxis.x > 0;
    const bool isExact = isOnScreen_ && isUpright && pixels <= kLargestExactGlyphs;
    const float pixelsPerEm = std::round(isExact ? pixels : steppedGlyphSize(pixels));
    // Exact text shows one glyph pixel per window pixel, even where rounding changed the size:
    // 20.4 is drawn at 20 and not stretched.
    const float unitsPerPixel = isExact ? 1 / pixelsPerUnit() : size / pixelsPerEm;
    for (const ShapedGlyph& glyph : line.glyphs) {
        Vec2 origin = pen + glyph.offset * size;
        // The pen itself is never snapped, so rounding does not add up along the line.
        pen.x += glyph.advance * size;
        int shift = 0;
        if (isExact) {
            const Vec2 onScreen = mapping(origin);
            const Vec2 snapped(std::floor(onScreen.x), std::round(onScreen.y));
            // The fraction lost to the floor picks a glyph drawn that far to the right: x of 10.7
            // snaps to 10 with shift 2. Larger glyphs do without, which saves variants in the
            // atlas.
            if (pixels <= kLargestShiftedGlyphs) shift = int((onScreen.x - snapped.x) * Atlas::kShifts);
            origin = mapping.back(snapped);
        }
        // The reference holds only until the next atlas call, so it is used up at once.
        const Sprite& sprite = atlas_.glyph(glyph.id, int(pixelsPerEm), shift);
        draw(sprite, Mapping::scaling(unitsPerPixel, origin)(sprite.pixels), color);
    }
}

FlatVertex Painter::vertex(Vec2 point, Vec2 uv, Color color) const {
    return {Vec3(mapping(point), 0), uv, color.withAlpha(color.a * alpha)};
}

void Painter::addPolygon(const SharedTexture& page, std::span<const FlatVertex> corners) {
    // One colour serves the whole shape, so the first corner speaks for all; there must be one.
    if (corners.front().color.a <= 0) return;
    // Declared out here because `corners` may point into it until the end.
    std::vector<FlatVertex> clipped;
    if (!std::ranges::all_of(corners,
                             [&](const FlatVertex& corner) { return clip.contains(corner.position); })) {
        clipped.assign(corners.begin(), corners.end());
        for (const int axis : {0, 1})
            clipped = cut(cut(clipped, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
        if (clipped.empty()) return;
        corners = clipped;
    }
    // Only the last batch may grow. Adding to an earlier one with the same page would put the
    // shape beneath what was drawn since.
    if (batches_.empty() || batches_.back().liveTexture != page) batches_.push_back({.liveTexture = page});
    std::vector<FlatVertex>& vertices = batches_.back().vertices;
    // A fan around the first corner, right for convex shapes: four corners give 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < corners.size(); ++i)
        vertices.insert(vertices.end(), {corners[0], corners[i - 1], corners[i]});
}

} // namespace engine
