/*
 * Describes a pale, cratered salt plain under a ringed planet and hands it to `buildMoon`. `build`
 * gives the figures and passes the ground's shape, its texture, the wind and `furnish` as
 * functions. `furnish` then works on the finished terrain and works: sky, dome, dishes, pipeline,
 * crystals and freight. Whatever is scattered draws from one shared random source, so an extra
 * draw or another order changes all that is placed after it.
 */
#include "content/items/item_list.h"
#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/moons/moon.h"
#include "content/moons/moons.h"
#include "content/moons/scenery.h"
#include "engine/render/environment.h"
#include "engine/render/particle_system.h"

namespace content {
namespace {
using namespace synth;

Bitmap saltCrust() {
    return paint(256, [](Vec2 uv) {
        // Dark lines along the cracks, which the mottling partly fills. On a crack with a mottle
        // of 0.5 the weight is 0.45 - 0.3 = 0.15 and the shade about 0.78; away from cracks the
        // distance soon outweighs the rest.
        const float plates =
            blend(0.74f, 1.0f, crackDistance(uv, 7, 11) / 0.05f + 0.9f * mottle(uv, 3, 14) - 0.3f);
        return grey(plates * (0.82f + 0.18f * mottle(uv, 8, 12) + 0.07f * speckle(uv, Vec2(256), 13)));
    });
}

Bitmap planetBands() {
    return paint(128, [](Vec2 uv) {
        // Many cells upwards and a single one across stretch the blotches into bands, and the 0.3
        // slants them. `fract` keeps the sum within 0 to 1: (0.5, 0.9) gives 1.05 and so 0.05.
        return blend(rgb(0xb98fa8), rgb(0xf6dcc4),
                     blotches({uv.x, glm::fract(uv.y + 0.3f * uv.x)}, {1, 16}, 3));
    });
}

Samples thinWind() {
    // Filter and loudness both end on the value they began with, so the gusts join up when the
    // loop starts again.
    const Wave gusts =
        noise(12, 3).bandPass({500, 900, 620, 1150, 500}, 5).swell({0.5f, 1, 0.4f, 0.9f, 0.5f});
    const Wave beacon = sine(0.25f, 1320).decay(0.2f).echo(0.35f, 0.5f).level(0.05f).after(4);
    return (gusts.level(0.5f) + rumble(12, 70).level(0.3f) + beacon).looped(1).level(0.35f);
}

// The height that a pit adds at `place`. The floor lies 0.16 radii deep, the rim stands 0.14 radii
// high, and from 1.7 radii outwards nothing is left. A radius of 14 gives -2.24 m, +1.96 m and 0
// beyond 23.8 m. The three factors must cancel out, 0.3 - 0.14 - 0.16 = 0, or the whole plain
// would shift.
float crater(Vec2 place, Patch pit) {
    const float out = distance(place, pit.center) / pit.radius;
    return pit.radius * (0.3f * ramp(0.2f, 1, out) - 0.14f * ramp(1, 1.7f, out) - 0.16f);
}

// The craters can simply be added, because they are 0 outside their slopes. Both end before they
// reach the trail.
float relief(Vec2 place) {
    return 1.1f * swell(place, 50, 1) + 0.35f * swell(place, 18, 2) + crater(place, {{-30, -22}, 14}) +
           crater(place, {{30, 8}, 11});
}

void addSky(Destination& destination) {
    Environment& air = destination.environment;
    air.fog = {.enabled = true, .color = rgb(0xb4b2d4), .start = 25, .end = 165};
    air.sky = {
        .zenith = rgb(0x34448c), .sunSize = 2, .clouds = 0.18f, .cloudColor = rgb(0xb4a8d0), .stars = 0.45f};
    air.ambientSky = rgb(0x7c86a8);
    air.ambientEquator = rgb(0x686c88);
    air.ambientGround = rgb(0x4a4a60);
    placeSun(destination, {0.8f, 0.45f, 0.3f}, rgb(0xffe4d0), 0.7f);

    constexpr Vec3 kPlanet{85, 112, -270};
    constexpr float kRadius = 40;
    Shape globe = sphere(kRadius, 20);
    // The globe glows and takes no light, so its day and night sides are painted into the corners.
    // The direction used here is separate from the sun's: moving the sun doesn't move this shadow.
    for (Vertex& corner : globe.corners)
        corner.color =
            blend(rgb(0x5058a0), kWhite, 0.35f + dot(corner.normal, normalized(Vec3{0.9f, 0.2f, 0.5f})));
    const auto band = [](float from, float to) {
        return lathe({{from * kRadius, 0}, {to * kRadius, 0}}, 36);
    };
    // A child of the scene, so it stays put while the land rises and sinks. It is some 300 m away,
    // far past the fog's end at 165, and has to be drawn without fog to be seen at all.
    const Builder planet = destination.scene.child("planet", kPlanet, {-4, 0, 20});
    planet.shape(globe,
                 {.texture = planetBands, .metresPerRepeat = 2.2f * kRadius, .glow = 1, .fogged = false});
    // Rings from 52 to 64.8 m and from 67.2 to 76 m, with a gap between them. They are flat sheets
    // and need both sides drawn.
    planet.shape(band(1.3f, 1.62f) + band(1.68f, 1.9f).tinted(grey(0.75f)),
                 {.tint = rgb(0xb8a4bc), .glow = 1, .twoSided = true, .fogged = false});
}

void addDish(const Terrain& terrain, Vec2 place, float radius, float heading) {
    const Vec3 foot = terrain.groundAt(place), hub = foot + kUp * (radius * 1.15f);
    // The parts are modelled for a radius of 1 with the bowl's middle at the origin. They must be
    // scaled and tilted before they are moved, or they would swing away from the hub.
    const auto aimed = [&](const Shape& shape) {
        return shape.scaled(Vec3(radius)).turned({52, heading, 0}).at(hub);
    };
    const Shape bowl =
        lathe({{0, -0.05f}, {0.5f, 0.06f}, {1, 0.34f}, {0.97f, 0.37f}, {0.5f, 0.13f}, {0, 0.05f}}, 12);
    // The legs start at (0.8, 0.27), between the bowl's outer and inner skin, so their ends don't
    // show.
    const Shape feed =
        rod({0.8f, 0.27f, 0}, {0, 0.85f, 0}, 0.018f, 3).ring(3) + cylinder(0.06f, 0.16f, 5).at(kUp * 0.85f);
    terrain.chunkAt(foot)
        .solid(taperedBox(Vec2(radius * 0.6f), Vec2(radius * 0.45f), 3).at(foot + kUp * 0.5f),
               materials::concrete)
        .solid(rod(foot, hub, radius * 0.17f, 6, radius * 0.1f), materials::painted(rgb(0xb5482e)))
        .shape(aimed(bowl), materials::painted(rgb(0xe6e6ea)))
        .shape(aimed(feed), materials::darkSteel)
        .shape(aimed(sphere(0.045f, 4).at(kUp * 0.97f)), materials::redGlow);
}

void addPipeline(const Terrain& terrain) {
    constexpr float kHeight = 3.1f;
    const std::vector<Pose> piers = terrain.alongTrail(9, 8.5f);
    // Each pier brings the stretch of pipe from the pier before it, so every chunk gets only its
    // own part.
    for (std::size_t i = 0; i < piers.size(); ++i) {
        const auto [foot, heading] = piers[i];
        const bool isFirst = i == 0, isLast = i + 1 == piers.size();
        const Vec3 top = foot + kUp * kHeight;
        // The first stretch rises out of the ground, from 0.5 m below it and 3 m before the pier.
        const Vec3 from =
            isFirst ? foot + heading * Vec3{0, -0.5f, -3} : piers[i - 1].position + kUp * kHeight;
        Shape run = rod(from, top, 0.45f, 7);
        // The works' front wall is 6 m beyond the trail's end, so 7 m takes the pipe 1 m into the
        // hall and hides its end.
        if (isLast) run += rod(top, {top.x, top.y, terrain.landscape().trail.back().z - 7}, 0.45f, 7);
        terrain.chunkAt(foot)
            .solid(run, materials::painted(rgb(0xc9642c)))
            .solid(taperedBox({1.3f, 0.7f}, {0.7f, 0.4f}, kHeight)
                       .turned(heading)
                       .at(foot + kUp * (kHeight / 2 - 0.3f)),
                   materials::concrete)
            .shape(cylinder(0.6f, 0.7f, 7).turned({90, 0, 0}).turned(heading).at(top), materials::darkSteel);
    }
}

void addCrystals(const Terrain& terrain, Random& random) {
    const Shape shard = lathe({{0.12f, -0.2f}, {0.17f, 0.75f}, {0, 1}}, 4).faceted();
    for (const Vec3& point : terrain.scatter(46, random)) {
        // Skipped points draw no random numbers, so changing the sands also changes the crystals
        // that follow.
        if (terrain.sandiness(inPlan(point)) > 0.5f) continue;
        const float size = random.real(1.5f, 5);
        Shape cluster;
        // The shards shrink and lean further out one by one: sizes 1, 0.82, 0.64 and 0.46, tilts
        // 8, 21, 34 and 47 degrees.
        for (int i = 0; i < 4; ++i)
            cluster += shard.scaled(Vec3(size * (1 - 0.18f * float(i))))
                           .turned({8 + 13 * float(i), random.real(0, 360), 0});
        terrain.chunkAt(point).solid(cluster.at(point), {textures::worn, rgb(0x9fe4f2), 3, 0.35f});
    }
}

void addObservatory(Builder works) {
    // In the space of the works, on top of the hall. The dome's radius of 6 covers x -9 to 3 and
    // leaves room for the mast at x 8.
    constexpr Vec3 kRoof{-3, Works::kHall.y, 8};
    works.solid(lathe({{6, 0}, {6, 2.2f}, {5.4f, 4.8f}, {3.4f, 7.1f}, {0, 8.2f}}, 12).at(kRoof),
                materials::panelled(rgb(0xdfe2e8)));
    works.shape(rod({0, 3, 0}, {2.5f, 8.6f, -5.5f}, 1.1f, 8).at(kRoof), materials::darkSteel);
    works.shape(scenery::lattice(2, 0.4f, 14, 6).at({8, kRoof.y, 4}), materials::signalRed);
    works.shape(sphere(0.4f, 5).at({8, kRoof.y + 14.3f, 4}), materials::redGlow);
}

void furnish(Moon& moon, Random& random) {
    const Terrain& terrain = moon.terrain;
    addSky(moon.destination);
    addObservatory(moon.works.body);
    addDish(terrain, {27, -38}, 9, -35);
    addDish(terrain, {-36, -62}, 7, 30);
    addDish(terrain, {-27, 16}, 6, 100);
    addPipeline(terrain);
    addCrystals(terrain, random);
    scenery::trailLamps(terrain, rgb(0xffd9a0));
    scenery::boulders(terrain, 60, 2.6f, random);
    scenery::freight(terrain, {12, -17}, 25, rgb(0x3f6f8c));
    scenery::freight(terrain, {15, -73}, -70, rgb(0xb5482e));
    ParticleSystem& salt = scenery::motes(terrain, rgb(0xffffff, 0.7f), 160);
    salt.size = {0.05f, 0.1f};
    salt.speed = {1, 2};
}

/// Light things, and little that is worth much.
std::vector<Template> loot() {
    using namespace templates;
    // A template listed twice has two of the eleven entries, and so twice the share of a single
    // one.
    return {brassGauge, brassGauge, valveWheel, valveWheel, kettle,   triode,
            pipeWrench, tinRocket,  tapeReel,   signalHorn, cableDrum};
}

void build(Builder& scene) {
    // For this trail's end, `worksClearing` reaches to z -82 - 22 = -104, exactly the land's
    // `min`. A longer trail needs a larger land.
    buildMoon(
        scene,
        {.sceneIndex = 4,
         .landscape = {.min = {-52, -104},
                       .max = {52, 32},
                       .cliffHeight = 15,
                       .relief = relief,
                       .trail = {{0, 0, -13}, {0, 0, -26}, {-5, 0.5f, -44}, {0, 1.5f, -60}, {2, 1.5f, -72}},
                       .sands = {{{-30, -24}, 20}, {{28, -8}, 22}, {{28, -58}, 16}, {{-32, -84}, 14}},
                       .groundTexture = saltCrust,
                       .soil = rgb(0xdfe3f0),
                       .soilBlotches = rgb(0xaeb8d6),
                       .sand = rgb(0xe6cfc4),
                       .trodden = rgb(0x77758a),
                       .rock = rgb(0x767a9c)},
         .walls = rgb(0xb9bcc4),
         .trim = rgb(0xc9642c),
         .facility = {.rooms = 15, .mines = {1, 2}, .turrets = {0, 1}, .loot = {7, 9}, .lootTable = loot()},
         .wildlife = {.bees = 35, .giants = 10, .nightChance = 0.4f, .powerBudget = 6, .wormAttacks = 1},
         .indoors = indoorPlans::mild(),
         .ambience = thinWind,
         .furnish = furnish});
}

} // namespace

const Template moons::experimentation = templateOf<build>("Experimentation");

} // namespace content
