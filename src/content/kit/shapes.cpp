/*
 * Builds models out of flat convex faces: boxes and prisms by joining outlines in loft, round
 * solids by turning a profile in lathe. Corners and faces are separate lists tied together only by
 * the corner counts, so both must grow in the same order. The order of the corners says which way
 * a face looks, while the normals are stored apart from it, so whatever mirrors or flips a shape
 * has to look after both.
 */
#include "content/kit/shapes.h"

#include <algorithm>
#include <span>

namespace content {
namespace {

/// Calls `visit` with the corners of each face.
template <class AnyShape, class Visit>
void forEachFace(AnyShape& shape, Visit visit) {
    // A face does not store where it starts; that is the sum of the counts before it. Faces of 4,
    // 3 and 4 corners start at 0, 4 and 7.
    std::size_t first = 0;
    for (const Shape::Face& face : shape.faces) {
        visit(std::span(shape.corners).subspan(first, face.cornerCount), face);
        first += face.cornerCount;
    }
}

// Adds up the cross products of a fan of triangles around the first corner. Each is as long as
// twice its triangle's area, so slivers hardly sway the result. A face without area has no
// direction to normalize and gets an upward one.
Vec3 flatNormal(std::span<const Vertex> face) {
    Vec3 sum;
    for (std::size_t i = 2; i < face.size(); ++i)
        sum += cross(face[i - 1].position - face[0].position, face[i].position - face[0].position);
    return sum == Vec3{} ? kUp : glm::normalize(sum);
}

/// Joins outlines with the same number of points, each clockwise from above, and closes both ends.
Shape loft(const std::vector<std::vector<Vec3>>& levels) {
    // The last outline serves as the top lid as it stands; the first is reversed so that it looks
    // down. The levels must therefore come from the bottom up.
    Shape shape = polygon(levels.back()) + polygon({levels.front().rbegin(), levels.front().rend()});
    const std::size_t count = levels.front().size();
    for (std::size_t level = 1; level < levels.size(); ++level) {
        const auto &low = levels[level - 1], &high = levels[level];
        // `next` wraps round to close the wall: four points give the pairs 0-1, 1-2, 2-3 and 3-0.
        // Points with the same index are joined, so all outlines must start at the same corner.
        for (std::size_t i = 0, next = 1; i < count; ++i, next = (i + 1) % count)
            shape += polygon({low[i], low[next], high[next], high[i]});
    }
    return shape;
}

std::vector<Vec3> rectangle(Vec2 size, float y) {
    const Vec2 h = size * 0.5f;
    return {{-h.x, y, -h.y}, {-h.x, y, h.y}, {h.x, y, h.y}, {h.x, y, -h.y}};
}

std::vector<Vec3> cutRectangle(Vec2 size, float cut, float y) {
    const Vec2 h = size * 0.5f, c = h - cut;
    return {{-h.x, y, -c.y}, {-h.x, y, c.y}, {-c.x, y, h.y}, {c.x, y, h.y},
            {h.x, y, c.y},   {h.x, y, -c.y}, {c.x, y, -h.y}, {-c.x, y, -h.y}};
}

// A step straight up, from (1, 0) to (1, 2), gives (1, 0), away from the axis. Profiles have to
// run upwards on their outer side for this to hold.
Vec2 outwardOf(Vec2 from, Vec2 to) {
    return normalized(Vec2{to.y - from.y, from.x - to.x});
}

} // namespace

Shape Shape::at(Vec3 offset) const {
    Shape moved = *this;
    for (Vertex& corner : moved.corners) corner.position += offset;
    return moved;
}

Shape Shape::turned(Quat rotation) const {
    Shape moved = *this;
    for (Vertex& corner : moved.corners) {
        corner.position = rotation * corner.position;
        corner.normal = rotation * corner.normal;
    }
    return moved;
}

Shape Shape::scaled(Vec3 factors) const {
    // An odd number of negative factors mirrors the shape and would leave its faces looking
    // inwards, so their corners are reversed. Two negative factors are only a half turn and need
    // nothing.
    Shape changed = factors.x * factors.y * factors.z < 0 ? reversed() : *this;
    for (Vertex& corner : changed.corners) {
        corner.position *= factors;
        // Dividing keeps the normal at right angles to a stretched face: doubling x turns the
        // direction (1, 1, 0) into (0.5, 1, 0). No factor may be 0.
        corner.normal = normalized(corner.normal / factors);
    }
    return changed;
}

Shape Shape::tinted(Color color) const {
    Shape changed = *this;
    for (Vertex& corner : changed.corners) corner.color = corner.color * color;
    return changed;
}

// Leaves the normals alone, because scaled works them out itself and insideOut negates them.
Shape Shape::reversed() const {
    Shape changed = *this;
    forEachFace(changed, [](std::span<Vertex> face, Face) { std::ranges::reverse(face); });
    return changed;
}

Shape Shape::insideOut() const {
    Shape changed = reversed();
    for (Vertex& corner : changed.corners) corner.normal = -corner.normal;
    return changed;
}

Shape Shape::faceted() const {
    Shape changed = *this;
    forEachFace(changed, [](std::span<Vertex> face, Face) {
        const Vec3 normal = flatNormal(face);
        for (Vertex& corner : face) corner.normal = normal;
    });
    return changed;
}

Shape Shape::openTowards(Vec3 direction) const {
    Shape kept;
    forEachFace(*this, [&](std::span<const Vertex> face, Face kind) {
        // Judges the face by its plane, not by its smoothed corner normals. The limit of 0.99 lets
        // a face lean about 8 degrees away from the direction.
        if (dot(flatNormal(face), normalized(direction)) > 0.99f) return;
        kept.corners.insert(kept.corners.end(), face.begin(), face.end());
        kept.faces.push_back(kind);
    });
    return kept;
}

Shape Shape::row(int count, Vec3 stride) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += at(stride * float(i));
    return all;
}

Shape Shape::ring(int count, Vec3 axis) const {
    Shape all;
    // Dividing by `count` keeps the last copy off the first: four copies stand at 0, 90, 180 and
    // 270 degrees.
    for (int i = 0; i < count; ++i) all += turned(turnAbout(axis, 360.0f * float(i) / float(count)));
    return all;
}

Shape& Shape::operator+=(const Shape& other) {
    corners.insert(corners.end(), other.corners.begin(), other.corners.end());
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Bounds Shape::bounds() const {
    Bounds bounds;
    for (const Vertex& corner : corners) bounds.include(corner.position);
    return bounds;
}

Shape polygon(const std::vector<Vec3>& points) {
    Shape shape;
    for (const Vec3& point : points) shape.corners.push_back({.position = point});
    shape.faces.push_back({int(points.size()), false});
    const Vec3 normal = flatNormal(shape.corners);
    for (Vertex& corner : shape.corners) corner.normal = normal;
    return shape;
}

Shape plate(Vec2 size) {
    Shape shape{.faces = {{4, true}}};
    // The texture coordinates double as positions: on a plate of 2 by 1, (0, 1) lands at (-1,
    // 0.5).
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        shape.corners.push_back({Vec3((uv - 0.5f) * size, 0), -kForward, uv});
    return shape;
}

Shape box(Vec3 size) {
    return taperedBox({size.x, size.z}, {size.x, size.z}, size.y);
}

Shape slab(Vec3 from, Vec3 to) {
    return box(glm::abs(to - from)).at((from + to) * 0.5f);
}

Shape taperedBox(Vec2 base, Vec2 top, float height) {
    return loft({rectangle(base, -height / 2), rectangle(top, height / 2)});
}

Shape bevelledBox(Vec3 size, float bevel) {
    const Vec2 full{size.x, size.z}, rim = full - 2 * bevel;
    const float top = size.y / 2;
    // Four outlines from the bottom up. A size of (2, 1, 2) with a bevel of 0.1 puts them at
    // heights -0.5, -0.4, 0.4 and 0.5, the outer two only 1.8 wide.
    return loft({cutRectangle(rim, bevel * 0.4f, -top), cutRectangle(full, bevel, bevel - top),
                 cutRectangle(full, bevel, top - bevel), cutRectangle(rim, bevel * 0.4f, top)});
}

Shape prism(std::vector<Vec2> outline, float depth) {
    std::vector<Vec3> low, high;
    for (const Vec2& point : outline) low.emplace_back(point.x, -depth / 2, point.y);
    // The normal of a trial face tells which way round the outline was given; loft needs it to
    // look up.
    if (polygon(low).corners[0].normal.y < 0) std::ranges::reverse(low);
    for (const Vec3& point : low) high.push_back(point + kUp * depth);
    // The outline's y was laid along z for loft, and this quarter turn stands it upright again.
    return loft({low, high}).turned({-90, 0, 0});
}

Shape lathe(const std::vector<Vec2>& profile, int sides) {
    constexpr float kSmoothCosine = 0.6f;
    const auto normalAt = [&](std::size_t segment, std::size_t neighbour) {
        const Vec2 own = outwardOf(profile[segment], profile[segment + 1]);
        // Also catches the first segment, whose neighbour `i - 1` wraps round to the largest
        // size_t.
        if (neighbour >= profile.size() - 1) return own;
        const Vec2 other = outwardOf(profile[neighbour], profile[neighbour + 1]);
        // Segments that bend by less than about 53 degrees share an averaged normal and look
        // round. A cylinder's wall and lid meet at 90 degrees, so that edge stays sharp.
        return dot(own, other) > kSmoothCosine ? normalized(own + other) : own;
    };
    const auto corner = [&](Vec2 point, Vec2 normal, int side) {
        // The half step turns flat sides, not edges, towards the axes: with 4 sides the corners
        // stand at 45, 135, 225 and 315 degrees.
        const float angle = 2 * kPi * (float(side) + 0.5f) / float(sides);
        const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
        return Vertex{outward * point.x + kUp * point.y, outward * normal.x + kUp * normal.y};
    };

    Shape shape;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 low = profile[i], high = profile[i + 1];
        if (low == high) continue;
        if (low.y == high.y && low.x * high.x == 0) { // a flat lid is one face
            std::vector<Vec3> rim;
            // One of the two radii is 0, so their sum is the rim's. A profile that ends on the
            // axis makes a top lid; one that starts there makes a bottom lid, which has to look
            // down.
            for (int side = 0; side < sides; ++side)
                rim.push_back(corner({low.x + high.x, low.y}, {}, side).position);
            shape += high.x == 0 ? polygon(rim) : polygon(rim).insideOut();
            continue;
        }
        const Vec2 lowNormal = normalAt(i, i - 1), highNormal = normalAt(i, i + 1);
        for (int side = 0; side < sides; ++side) {
            const std::size_t before = shape.corners.size();
            shape.corners.push_back(corner(low, lowNormal, side));
            // On the axis both sides of the strip meet in one point, which is added once, so the
            // face becomes a triangle.
            if (low.x > 0) shape.corners.push_back(corner(low, lowNormal, side + 1));
            shape.corners.push_back(corner(high, highNormal, side + 1));
            if (high.x > 0) shape.corners.push_back(corner(high, highNormal, side));
            shape.faces.push_back({int(shape.corners.size() - before), false});
        }
    }
    return shape;
}

Shape cylinder(float radius, float height, int sides) {
    return cone(radius, radius, height, sides);
}

Shape cone(float baseRadius, float topRadius, float height, int sides) {
    const float top = height / 2;
    return lathe({{0, -top}, {baseRadius, -top}, {topRadius, top}, {0, top}}, sides);
}

Shape sphere(float radius, int sides) {
    // The default 8 sides give 5 bands, with rings at 36, 72, 108 and 144 degrees from the lower
    // pole.
    const int bands = std::max(3, sides * 2 / 3);
    std::vector<Vec2> profile{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * float(band) / float(bands);
        profile.push_back(Vec2{std::sin(angle), -std::cos(angle)} * radius);
    }
    profile.emplace_back(0, radius);
    Shape shape = lathe(profile, sides);
    for (Vertex& corner : shape.corners) corner.normal = normalized(corner.position);
    return shape;
}

Shape torus(float radius, float thickness, int sides) {
    const float half = thickness / 2;
    // The profile is a closed diamond that climbs on the outside and descends on the inside, so
    // both halves face away from the ring's core.
    return lathe({{radius, -half}, {radius + half, 0}, {radius, half}, {radius - half, 0}, {radius, -half}},
                 sides);
}

Shape rod(Vec3 from, Vec3 to, float radius, int sides, float endRadius) {
    // The cone stands centred on the origin with its base at the `from` end, so it must be turned
    // before it is moved. A negative end radius means no taper.
    return cone(radius, endRadius < 0 ? radius : endRadius, distance(from, to), sides)
        .turned(turnBetween(kUp, to - from))
        .at((from + to) * 0.5f);
}

Shape pipe(const std::vector<Vec3>& path, float radius, int sides) {
    Shape shape;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Each rod runs a little past a bend, which closes the gap on its outer side.
        const Vec3 overlap = normalized(path[i] - path[i - 1]) * (radius * 0.5f);
        // The first and last points get no overlap, so the pipe ends exactly where the path does.
        shape += rod(i > 1 ? path[i - 1] - overlap : path[0],
                     i + 1 < path.size() ? path[i] + overlap : path[i], radius, sides);
    }
    return shape;
}

Shape beam(Vec3 from, Vec3 to, Vec2 section) {
    // The bar's length lies along z, the axis that lookAlong points at the target.
    return box({section, distance(from, to)}).turned(lookAlong(to - from)).at((from + to) * 0.5f);
}

} // namespace content
