/*
 * Fills square bitmaps by asking a function for the colour at the centre of each pixel, and
 * supplies patterns for such functions to mix. The random patterns draw on one hash of cell and
 * seed, so equal arguments give equal pictures. Their cells wrap at the edge of the texture, which
 * is what lets them repeat.
 */
#include "content/kit/paint.h"

#include <algorithm>

namespace content {
namespace {

/// A hash of its own, since a texture takes millions of these before its first frame can be drawn.
float cellValue(Vec2 cell, Vec2 cells, int seed) {
    // Of 4 cells, cell 4 wraps to 0 and cell -1 to 3. The counts must be whole numbers, or the
    // edges would not meet.
    const glm::uvec2 wrapped(cell - cells * glm::floor(cell / cells));
    std::uint32_t mixed =
        wrapped.x * 0x9e3779b1u ^ wrapped.y * 0x85ebca6bu ^ std::uint32_t(seed + 1) * 0xc2b2ae35u;
    mixed = (mixed ^ mixed >> 15) * 0x2c1b3c6du;
    mixed = (mixed ^ mixed >> 12) * 0x297a2d39u;
    return float(mixed >> 8) / float(1 << 24);
}

} // namespace

Bitmap paint(int size, const std::function<Color(Vec2)>& colorAt) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) bitmap.set(x, y, colorAt((Vec2(x, y) + 0.5f) / float(size)));
    return bitmap;
}

float speckle(Vec2 uv, Vec2 cells, int seed) {
    return cellValue(glm::floor(uv * cells), cells, seed);
}

float blotches(Vec2 uv, Vec2 cells, int seed) {
    const Vec2 cell = glm::floor(uv * cells);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, uv * cells - cell);
    const auto at = [&](float x, float y) { return cellValue(cell + Vec2{x, y}, cells, seed); };
    return blend(blend(at(0, 0), at(1, 0), t.x), blend(at(0, 1), at(1, 1), t.x), t.y);
}

float mottle(Vec2 uv, float cells, int seed) {
    float sum = 0;
    // The weights add up to 1, which keeps the sum in range. Each layer doubles the cells: 3, 6,
    // 12, 24.
    for (const float weight : {0.45f, 0.27f, 0.17f, 0.11f}) {
        sum += weight * blotches(uv, Vec2(cells), seed++);
        cells *= 2;
    }
    return sum;
}

float gridDistance(Vec2 uv, Vec2 cells) {
    const Vec2 gap = glm::abs(uv * cells - glm::round(uv * cells)) / cells;
    return std::min(gap.x, gap.y);
}

float crackDistance(Vec2 uv, float cells, int seed) {
    float nearest = cells, second = cells;
    for (int around = 0; around < 9; ++around) {
        const Vec2 cell = glm::floor(uv * cells) + Vec2(around % 3 - 1, around / 3 - 1);
        const Vec2 centre =
            cell + Vec2{cellValue(cell, Vec2(cells), seed), cellValue(cell, Vec2(cells), seed + 1)};
        const float gap = distance(centre, uv * cells);
        // Must run before `nearest` changes. With 0.5 and 0.9 so far, a gap of 0.3 first makes
        // `second` 0.5, then `nearest` 0.3.
        second = std::min(second, std::max(nearest, gap));
        nearest = std::min(nearest, gap);
    }
    return second - nearest;
}

} // namespace content
