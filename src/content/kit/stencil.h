#pragma once

#include "engine/core/bitmap.h"
#include "engine/core/math.h"

#include <functional>

namespace content {

/// Draws smooth white shapes on a clear square. Both axes run from 0 to 100, with y up.
class Stencil {
public:
    using Vec2 = engine::Vec2;

    explicit Stencil(int pixels = 128);

    /// The shapes after this are cut out of those before.
    Stencil& erasing(bool erases = true);

    Stencil& disc(Vec2 center, float radius);
    Stencil& ring(Vec2 center, float radius, float width);
    /// Anticlockwise, in degrees from the right.
    Stencil& arc(Vec2 center, float radius, float from, float to, float width);
    /// With round ends and joints.
    Stencil& line(const std::vector<Vec2>& points, float width);
    Stencil& box(Vec2 min, Vec2 max, float rounding = 0);
    /// Convex, with its corners in anticlockwise order.
    Stencil& polygon(const std::vector<Vec2>& corners);

    engine::Bitmap bitmap() const;

private:
    /// `distance` is negative inside the shape, which lies between `min` and `max`.
    Stencil& add(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance);

    int pixels_;
    std::vector<float> coverage_;
    bool erases_ = false;
};

} // namespace content
