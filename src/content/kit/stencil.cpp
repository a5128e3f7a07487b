/*
 * Draws shapes into one coverage value per pixel, which becomes the alpha of a white picture. Each
 * shape reaches `add` as bounds and a function for the distance to its edge, and `add` turns that
 * distance into soft coverage. Calls can be chained; their order matters once erasing is used,
 * since a cut affects only what was drawn before it.
 */
#include "content/kit/stencil.h"

namespace content {
using namespace engine;

namespace {

constexpr float kSide = 100;

} // namespace

Stencil::Stencil(int pixels) : pixels_(pixels), coverage_(std::size_t(pixels * pixels)) {}

Stencil& Stencil::erasing(bool erases) {
    erases_ = erases;
    return *this;
}

Stencil& Stencil::disc(Vec2 center, float radius) {
    // A box rounded by half its side is a circle.
    return box(center - radius, center + radius, radius);
}

Stencil& Stencil::ring(Vec2 center, float radius, float width) {
    // The width straddles the radius: radius 30 and width 4 cover 28 to 32.
    return add(center - radius - width, center + radius + width,
               [&](Vec2 point) { return std::abs(distance(point, center) - radius) - width / 2; });
}

Stencil& Stencil::arc(Vec2 center, float radius, float from, float to, float width) {
    constexpr int kSegments = 16;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = radians(blend(from, to, float(i) / kSegments));
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return line(points, width);
}

Stencil& Stencil::line(const std::vector<Vec2>& points, float width) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i], along = to - from;
        add(glm::min(from, to) - width, glm::max(from, to) + width, [&](Vec2 point) {
            // The quotient says how far along the line the point lies, 0 at `from` and 1 at `to`.
            // Neighbouring points must differ, or it would divide by zero.
            return distance(point, blend(from, to, dot(point - from, along) / dot(along, along))) - width / 2;
        });
    }
    return *this;
}

Stencil& Stencil::box(Vec2 min, Vec2 max, float rounding) {
    return add(min, max, [&](Vec2 point) {
        // Adding the rounding measures from a box shrunk by that much; subtracting it at the end
        // grows the box back with round corners.
        const Vec2 outside = glm::max(min - point, point - max) + rounding;
        return length(glm::max(outside, Vec2(0))) + std::min(std::max(outside.x, outside.y), 0.0f) - rounding;
    });
}

Stencil& Stencil::polygon(const std::vector<Vec2>& corners) {
    return add(Vec2(0), Vec2(kSide), [&](Vec2 point) {
        float farthest = -kSide;
        Vec2 from = corners.back();
        for (const Vec2& to : corners) {
            // The normal points to the right of the edge, which is outwards only in anticlockwise
            // order. A point is inside when it lies behind every edge, so the largest distance
            // decides.
            farthest =
                std::max(farthest, dot(point - from, glm::normalize(Vec2(to.y - from.y, from.x - to.x))));
            from = to;
        }
        return farthest;
    });
}

Stencil& Stencil::add(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance) {
    const float scale = float(pixels_) / kSide;
    // The bounds grow by about a pixel to leave room for the soft edge, and are clipped to the
    // picture.
    const glm::ivec2 first = glm::max(min * scale - 1.0f, Vec2(0));
    const glm::ivec2 end = glm::min(max * scale + 2.0f, Vec2(float(pixels_)));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // Coverage fades across one pixel: 0.5 on the edge itself, 1 from half a pixel inside.
            const float inside = clamp01(0.5f - distance((Vec2(x, y) + 0.5f) / scale) * scale);
            float& covered = coverage_[y * pixels_ + x];
            // Taking the larger value, not the sum, keeps overlapping shapes from exceeding full
            // coverage.
            covered = erases_ ? std::min(covered, 1 - inside) : std::max(covered, inside);
        }
    }
    return *this;
}

Bitmap Stencil::bitmap() const {
    Bitmap picture(pixels_, pixels_);
    for (int y = 0; y < pixels_; ++y)
        for (int x = 0; x < pixels_; ++x) picture.set(x, y, kWhite.withAlpha(coverage_[y * pixels_ + x]));
    return picture;
}

} // namespace content
