#pragma once

#include "engine/core/math.h"

namespace engine {

/// An upright rectangle; y is up.
struct Area {
    Vec2 min;
    Vec2 max;

    static Area everything() { return {Vec2(-INFINITY), Vec2(INFINITY)}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return at(Vec2(0.5f)); }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    Area part(const Area& fractions) const { return {at(fractions.min), at(fractions.max)}; }
    Area overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool isEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Takes the points of one plane to another: moved, turned and scaled.
struct Mapping {
    Vec2 origin;
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    static Mapping scaling(float factor, Vec2 origin = {}) { return {origin, {factor, 0}, {0, factor}}; }

    Vec2 direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    /// `inner` first, then this.
    Mapping operator*(const Mapping& inner) const {
        return {(*this)(inner.origin), direction(inner.xAxis), direction(inner.yAxis)};
    }
    /// The point that is taken to `point`. It lies in no area when the scale is zero.
    Vec2 back(Vec2 point) const {
        const Vec2 offset = point - origin;
        return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) /
               (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    }
    /// Exact unless the mapping turns.
    Area operator()(const Area& area) const {
        const Vec2 a = (*this)(area.min), b = (*this)(area.max);
        return {glm::min(a, b), glm::max(a, b)};
    }
};

} // namespace engine
