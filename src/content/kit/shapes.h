#pragma once

#include "engine/core/mesh.h"

namespace content {
using namespace engine;

/// Convex faces that models are put together from. Shapes are centred on the origin unless they say
/// otherwise; the modifiers return a changed copy, so `box({1, 2, 1}).turned({0, 45, 0}).at({3, 1, 0})` reads
/// in order.
class Shape {
public:
    struct Face {
        int cornerCount;
        /// Its corners have texture coordinates of their own; otherwise the texture is mapped by size.
        bool fitted;
    };

    /// The corners of all faces, one face after the other, clockwise when seen from the front.
    std::vector<Vertex> corners;
    std::vector<Face> faces;

    Shape at(Vec3 offset) const;
    /// About the origin, by Euler angles.
    Shape turned(Vec3 angles) const { return turned(euler(angles)); }
    Shape turned(Quat rotation) const;
    /// A negative factor mirrors.
    Shape scaled(Vec3 factors) const;
    /// Multiplies its material's colour.
    Shape tinted(Color color) const;
    /// To be seen from within.
    Shape insideOut() const;
    /// Shows its facets.
    Shape faceted() const;
    /// Without the faces that look along `direction`, such as those against a wall or the floor.
    Shape openTowards(Vec3 direction) const;

    /// Itself and its mirror image in x.
    Shape andMirrored() const { return *this + scaled({-1, 1, 1}); }
    /// `count` copies, each `stride` from the last.
    Shape row(int count, Vec3 stride) const;
    /// `count` copies around an axis through the origin.
    Shape ring(int count, Vec3 axis = kUp) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    Bounds bounds() const;

private:
    Shape reversed() const;
};

/// One flat face; the points run clockwise when seen from the front.
Shape polygon(const std::vector<Vec3>& points);
/// An upright rectangle that shows its texture once, to somebody who looks along +z: a sign, a screen.
Shape plate(Vec2 size);

Shape box(Vec3 size);
/// From one corner to the opposite one.
Shape slab(Vec3 from, Vec3 to);
/// A box that narrows or widens from its base to its top; both are sizes in x and z.
Shape taperedBox(Vec2 base, Vec2 top, float height);
/// A box with its four upright edges, and its top and bottom rims, cut off.
Shape bevelledBox(Vec3 size, float bevel);
/// A convex outline in x and y, in either order, drawn out along z.
Shape prism(std::vector<Vec2> outline, float depth);

/// A profile of (radius, y) points, from the bottom up, turned about the y axis. Sharp corners stay sharp.
Shape lathe(const std::vector<Vec2>& profile, int sides = 10);
/// Upright.
Shape cylinder(float radius, float height, int sides = 10);
Shape cone(float baseRadius, float topRadius, float height, int sides = 10);
Shape sphere(float radius, int sides = 8);
/// Lying flat.
Shape torus(float radius, float thickness, int sides = 12);

/// A rod that may taper towards `to`.
Shape rod(Vec3 from, Vec3 to, float radius, int sides = 6, float endRadius = -1);
/// Rods along a path.
Shape pipe(const std::vector<Vec3>& path, float radius, int sides = 6);
/// A square bar.
Shape beam(Vec3 from, Vec3 to, Vec2 section);

} // namespace content
