#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

#include <functional>

/// What textures are painted with. Coordinates run from 0 to 1, and every pattern repeats without a seam.
namespace content {
using namespace engine;

Bitmap paint(int size, const std::function<Color(Vec2 uv)>& colorAt);

constexpr Color grey(float level) {
    return {level, level, level};
}

/// A random number from 0 to 1 for each whole cell.
float speckle(Vec2 uv, Vec2 cells, int seed);
/// Soft blotches from 0 to 1, that many across and up.
float blotches(Vec2 uv, Vec2 cells, int seed);
/// Blotches upon ever finer blotches, from 0 to 1.
float mottle(Vec2 uv, float cells, int seed);
/// The distance to the nearest line of a grid with that many cells, as a fraction of the texture.
float gridDistance(Vec2 uv, Vec2 cells);
/// The distance to the nearest border between irregular cells, in cells: cracks, scales, cobbles.
float crackDistance(Vec2 uv, float cells, int seed);

} // namespace content
