/*
 * Builds triangles for lines, sprites and trails in the view's space, where the eye is the origin.
 * Lines and trails are ribbons, with a rung across each point joined to the one before; a sprite
 * is just two rungs. Light is worked out once per line or system and goes into the vertex colours.
 */
#include "engine/render/billboards.h"

#include <span>

namespace engine {
namespace {

struct RibbonEnd {
    float width;
    Color color;
};

/// The two vertices across one place of a strip.
using Rung = std::array<FlatVertex, 2>;

Rung rungAt(Vec3 middle, Vec3 halfWidth, float along, Color color) {
    return {FlatVertex{middle - halfWidth, {along, 0}, color}, {middle + halfWidth, {along, 1}, color}};
}

void join(std::vector<FlatVertex>& triangles, const Rung& from, const Rung& to) {
    triangles.insert(triangles.end(), {from[0], from[1], to[1], from[0], to[1], to[0]});
}

void addRibbon(std::vector<FlatVertex>& triangles, std::span<const Vec3> points, RibbonEnd start,
               RibbonEnd end) {
    // A single point has no direction, and would make the division below 0 / 0.
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    Rung previous;
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = float(i) / float(last);
        // From the point before to the point after, so that a bend is split between its two sides.
        // At an end, the point itself stands in for the missing neighbour.
        const Vec3 heading = points[std::min(i + 1, last)] - points[i ? i - 1 : 0];
        // With the eye at the origin, the point is also the line of sight. What is square to both
        // it and the heading turns the strip's flat side to the eye.
        const Vec3 across = normalized(cross(normalized(heading), points[i]));
        const Rung rung = rungAt(points[i], across * (blend(start.width, end.width, along) / 2), along,
                                 blend(start.color, end.color, along));
        if (i > 0) join(triangles, previous, rung);
        previous = rung;
    }
}

Color colorOf(const ParticleSystem::Particle& particle, const ParticleSystem& system) {
    const float life = particle.age / particle.lifetime;
    Color color = blend(system.startColor, system.endColor, life);
    color.a *= system.alphaOverLife(life);
    return color;
}

} // namespace

std::vector<FlatVertex> Billboards::ribbon(const LineRenderer& line) const {
    const Mat4 toView = placement(line, line.inWorldSpace);
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vec3& point : line.points) bounds.include(points.emplace_back(toView * Vec4(point, 1)));

    // The bounds hold the middle line alone. The strip reaches half a width beyond it, so a whole
    // width is enough.
    const float margin = std::max(line.startWidth, line.endWidth);
    std::vector<FlatVertex> triangles;
    if (!view_.frames({bounds.min - margin, bounds.max + margin})) return triangles;
    const Color light = shade(line.material, bounds.center(), line);
    addRibbon(triangles, points, {line.startWidth, line.startColor * light},
              {line.endWidth, line.endColor * light});
    return triangles;
}

std::vector<FlatVertex> Billboards::sprites(ParticleSystem& system) const {
    const Mat4 toView = placement(system, system.inWorldSpace);
    const Color light = shade(system.material, Vec3(view_.placement(system.object())[3]), system);
    const Vec3 right = normalized(view_.sight[0]), up = normalized(view_.sight[1]);

    std::vector<FlatVertex> triangles;
    for (const auto& particle : system.advance()) {
        const Vec3 centre(toView * Vec4(particle.position, 1));
        const float radius = particle.size * system.sizeOverLife(particle.age / particle.lifetime) / 2;
        // Half the stretch, as the streak runs both ways from the centre: before placement, 0.1 at
        // speed 6 gives 0.3 each way. The 0 keeps the placement's position out of a direction.
        const Vec3 streak(toView * Vec4(particle.velocity * (system.stretch / 2), 0));
        // A corner lies at most 1.42 radii plus the streak from the centre, so two radii cover it.
        const float reach = radius * 2 + length(streak);
        if (!view_.frames({centre - reach, centre + reach})) continue;

        Vec3 along, across;
        if (const Vec3 heading = normalized(streak); heading != Vec3()) {
            along = streak + heading * radius;
            across = normalized(cross(heading, centre)) * radius;
        } else {
            const float angle = radians(particle.angle + particle.spin * particle.age);
            along = (right * std::cos(angle) + up * std::sin(angle)) * radius;
            across = (up * std::cos(angle) - right * std::sin(angle)) * radius;
        }
        const Color color = colorOf(particle, system) * light;
        join(triangles, rungAt(centre - along, across, 0, color), rungAt(centre + along, across, 1, color));
    }
    return triangles;
}

std::vector<FlatVertex> Billboards::trails(ParticleSystem& system) const {
    const Mat4 toView = placement(system, system.inWorldSpace);
    const Color light = shade(system.trails.material, Vec3(view_.placement(system.object())[3]), system);

    std::vector<FlatVertex> triangles;
    for (const auto& particle : system.advance()) {
        // The particle's own position comes first, so the trail begins at the sprite.
        std::array<Vec3, ParticleSystem::Particle::kTrailPoints + 1> points;
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = toView * Vec4(i ? particle.trail[i - 1] : particle.position, 1);
        // Takes the particle's fading but not its colour, which comes from the trail's material
        // and the light.
        const Color color = light.withAlpha(light.a * colorOf(particle, system).a);
        addRibbon(triangles, points, {system.trails.width, color}, {0, color.withAlpha(0)});
    }
    return triangles;
}

Mat4 Billboards::placement(const Component& component, bool inWorldSpace) const {
    return inWorldSpace ? view_.worldPlacement() : view_.placement(component.object());
}

Color Billboards::shade(const Material& material, Vec3 point, const Component& component) const {
    // A glow of 0 leaves the light around the point, and 1 puts white in its place, so the tint
    // shows unshaded.
    return material.tint * blend(lighting_.around(point, component.object().layer()), kWhite, material.glow);
}

} // namespace engine
