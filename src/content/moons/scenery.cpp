/*
 * Models scenery and particle effects for a valley. Boulders, lamps and freight are shaped around
 * the origin, moved to a point that Terrain gives as ground, and handed to the chunk at that
 * point. Random choices draw from the caller's source, so the order of calls affects the outcome.
 */
#include "content/moons/scenery.h"

#include "engine/render/particle_system.h"

namespace content::scenery {

Shape weathered(Shape shape, float amount, Random& random) {
    // A smooth function of the position keeps the corners that faces share together.
    const Vec3 phase = random.inUnitSphere() * 20.0f;
    // Dividing by the amount keeps the bumps equally steep at any size: 0.2 gives a pace of 4.5,
    // so a small push varies over a short distance. The amount must not be 0.
    const float pace = 0.9f / amount;
    for (Vertex& corner : shape.corners) {
        const Vec3 p = corner.position * pace + phase;
        corner.position +=
            amount * Vec3{std::sin(p.y + 0.7f * p.z), 0.6f * std::sin(p.z + p.x), std::sin(0.8f * p.x - p.y)};
    }
    return shape.faceted();
}

void boulders(const Terrain& terrain, int count, float largest, Random& random) {
    for (const Vec3& point : terrain.scatter(count, random)) {
        // The cube favours small stones: a draw of 0.5 gives 0.2 + 0.8 * 0.125 = 0.3 of the
        // largest radius.
        const float radius = largest * (0.2f + 0.8f * std::pow(random.real(), 3.0f));
        const Shape stone =
            weathered(lathe({{0.9f, -0.7f}, {1, 0.3f}, {0.6f, 0.85f}, {0, 1}}, 5), 0.2f, random);
        const Vec3 size = radius * Vec3{1, random.real(0.6f, 1.2f), random.real(0.7f, 1.3f)};
        terrain.chunkAt(point).solid(stone.scaled(size).turned({0, random.real(0, 360), 0}).at(point),
                                     terrain.rock());
    }
}

void trailLamps(const Terrain& terrain, Color light) {
    constexpr float kGap = 13, kAside = 3.4f, kHeight = 4.2f;
    float side = 1;
    for (const auto& [middle, heading] : terrain.alongTrail(kGap, 0)) {
        const Vec3 foot = terrain.groundAt(inPlan(middle + heading * kRight * (side * kAside)));
        const auto placed = [&](const Shape& shape) {
            // A side of -1 mirrors the lamp, so that its arm leans over the trail from either
            // side: the foot stands 3.4 from the middle, the head 2.5.
            return shape.scaled({side, 1, 1}).turned(heading).at(foot);
        };
        const Vec3 head{-0.9f, kHeight, 0};
        terrain.chunkAt(foot)
            .solid(placed(rod({0, -0.3f, 0}, {0, kHeight - 0.4f, 0}, 0.1f, 4, 0.07f)), materials::darkSteel)
            .shape(placed(beam({0, kHeight - 0.45f, 0}, head + kUp * 0.15f, {0.08f, 0.08f}) +
                          taperedBox({0.7f, 0.5f}, {0.3f, 0.2f}, 0.2f).at(head + kUp * 0.1f)),
                   materials::darkSteel)
            .shape(placed(taperedBox({0.45f, 0.45f}, {0.26f, 0.26f}, 1.1f).at(kUp * 0.35f)),
                   materials::safetyYellow)
            .shape(placed(taperedBox({0.36f, 0.24f}, {0.56f, 0.4f}, 0.22f).at(head - kUp * 0.11f)),
                   materials::glowing(light));
        // The light does not go through placed, so the mirroring is repeated here by side *
        // head.x.
        terrain.land().lamp(foot + heading * Vec3{side * head.x, kHeight - 0.5f, 0}, light, 8, 0.55f);
        side = -side;
    }
}

void freight(const Terrain& terrain, Vec2 place, float heading, Color paint) {
    // The height is taken once, at the centre. The container and its posts reach 0.4 below it,
    // which covers small dips in the land.
    const Vec3 point = terrain.groundAt(place);
    const auto placed = [&](const Shape& shape) { return shape.turned({0, heading, 0}).at(point); };
    const Shape frame = slab({1.1f, -0.4f, -3.05f}, {1.3f, 2.65f, -2.85f}).row(2, {0, 0, 5.9f}) +
                        slab({1.1f, 2.5f, -2.85f}, {1.28f, 2.65f, 2.85f});
    const Shape drum = cylinder(0.36f, 1.3f, 7);
    terrain.chunkAt(point)
        .solid(placed(slab({-1.2f, -0.4f, -3}, {1.2f, 2.6f, 3})), materials::ribbed(paint))
        .shape(placed(frame.andMirrored()), materials::darkSteel)
        .solid(placed(drum.at({2, 0.4f, 1.6f}) + drum.at({2.2f, 0.4f, 0.7f})), materials::signalRed);
}

// Builds one face with a single leg and lets ring(4) repeat it, so no corner gets two legs.
// Halfway up a tower that narrows from 4 to 2, half is 1.5. There must be at least one storey.
Shape lattice(float base, float top, float height, int storeys) {
    const auto corner = [&](int storey, float side) {
        const float up = float(storey) / float(storeys), half = blend(base, top, up) / 2;
        return Vec3{side * half, up * height, half};
    };
    Shape face = rod(corner(0, 1) + kDown, corner(storeys, 1), 0.18f, 3);
    for (int storey = 0; storey < storeys; ++storey) {
        // Swapping sides at each storey lets a brace start where the one below ended.
        const float side = storey % 2 ? 1 : -1;
        face += rod(corner(storey, side), corner(storey + 1, -side), 0.09f, 3);
    }
    return face.ring(4);
}

ParticleSystem& motes(const Terrain& terrain, Color color, int count) {
    // They keep behind the ship, so that none drifts through the cabin.
    constexpr float kWidth = 60, kNearest = -15, kHeight = 8, kLife = 5;
    const float farthest = terrain.landscape().trail.back().z;
    auto& specks = terrain.land()
                       .child("motes", {0, kHeight / 2, (kNearest + farthest) / 2}, {0, 90, 0})
                       .add<ParticleSystem>();
    specks.shape = ParticleSystem::Shape::Box;
    // The yaw of 90 degrees lays the box's x along the land's z, so the length goes first. A trail
    // ending at z = -60 gives 45 metres around -37.5; it must end beyond kNearest for the length
    // to be positive.
    specks.boxSize = {kNearest - farthest, kHeight, kWidth};
    specks.inWorldSpace = false;
    specks.maxParticles = count;
    // Replaces specks as fast as they fade: 300 of them, living 5 seconds, need 60 a second.
    specks.rate = float(count) / kLife;
    specks.lifetime = {kLife};
    specks.alphaOverLife = {{0, 0}, {0.3f, 1}, {0.7f, 1}, {1, 0}};
    specks.startColor = specks.endColor = color;
    specks.noiseStrength = 0.5f;
    return specks;
}

void smoke(Builder vent, Color color, float width) {
    // Overrides any rotation the vent had. The cone points 75 degrees up and leans towards the
    // parent's +x.
    vent->setLocalRotation(euler(-75, 90, 0));
    auto& puffs = vent.add<ParticleSystem>();
    puffs.shape = ParticleSystem::Shape::Cone;
    puffs.coneAngle = 10;
    puffs.inWorldSpace = false;
    puffs.rate = 1.5f;
    puffs.lifetime = {7, 9};
    puffs.speed = {1.8f, 2.4f};
    puffs.size = {width};
    puffs.sizeOverLife = {{0, 1}, {1, 3.5f}};
    puffs.alphaOverLife = {{0, 0}, {0.1f, 1}, {1, 0}};
    puffs.startColor = puffs.endColor = color;
}

} // namespace content::scenery
