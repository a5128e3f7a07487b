#pragma once

#include "engine/bake/triangles.h"

namespace engine::bake {

/// The layout of a lightmap. Triangles that continue each other share a chart. A chart's outline runs through
/// the middles of its outermost texels, so filtering never reaches its neighbours, charts need no gaps
/// between them, and two that meet in space are both sampled on their common edge.
class Atlas {
public:
    static constexpr int kNone = -1;

    /// The point of a surface that a texel stands for.
    struct Texel {
        int chart = kNone;
        int triangle = kNone;
        Vec3 weights;
    };

    /// Writes the triangles' `texels`.
    Atlas(std::vector<Triangle>& triangles, float texelSize);

    int width = 1, height = 1;
    std::vector<Texel> texels;

    int indexAt(Vec2 place) const { return int(std::lround(place.y) * width + std::lround(place.x)); }
    /// The texel that far away, if that is part of the same chart.
    int neighbour(int texel, int right, int up) const;
};

} // namespace engine::bake
