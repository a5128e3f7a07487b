/*
 * Describes a foggy, wooded marsh with a mere across the trail, and hands it to `buildMoon`. The
 * mere's constants tie several parts together: `relief` digs the bed, the trail in `build` fords
 * it at the same depth, `addMere` lays water and boardwalk over it, and the plants ask whether
 * their spot is under water. `furnish` runs once terrain and works exist and adds the tower, two
 * more fire exits and all the growth. One random source serves the scattered things in turn, so
 * their order decides where they stand.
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

// Used twice: as clearings, so the land is level there at height 1, and as the places of the
// bunkers. Bunker and level ground therefore move together.
constexpr Landscape::Clearing kWestBunker{{{-50, -104}, 8}, 1}, kEastBunker{{{52, -84}, 8}, 1};
/// The mere is shallow enough to wade through. The trail fords it, under a boardwalk.
constexpr float kWaterLevel = -0.9f, kBed = -1.5f;
// The radius is that of a circle which `relief` stretches along x and squeezes along z.
constexpr Patch kMere{{2, -58}, 22};
// The ends of the boardwalk, above the points where the trail starts to go down to the bed and
// where it is up again. Move them along with the trail in `build`.
constexpr Vec3 kNearBank{4, -0.3f, -40}, kFarBank{4, -0.3f, -76};

Bitmap moss() {
    return paint(256, [](Vec2 uv) {
        // Far more cells than in the mottling, for a fine grain of blades over the broad tufts.
        // The colours are near white, since the greens are given as soil colours in `build`.
        const float blades = blotches(uv, {96, 64}, 31), tufts = mottle(uv, 10, 32);
        return blend(Color{0.72f, 0.66f, 0.6f}, Color{0.95f, 1, 0.85f}, 1.6f * tufts - 0.3f)
            .shaded(0.78f + 0.3f * blades);
    });
}

Bitmap needles() {
    return paint(128, [](Vec2 uv) {
        return grey(0.6f + 0.3f * blotches(uv, {40, 7}, 33) + 0.2f * mottle(uv, 6, 34));
    });
}

Bitmap stillWater() {
    return paint(256, [](Vec2 uv) {
        const Color water = grey(0.8f + 0.2f * blotches(uv, {6, 40}, 35));
        // Weed floats in patches with a firm edge, as the step from 0.6 to 0.66 is narrow. A
        // mottle of 0.6 is still plain water, 0.63 is half covered and 0.66 is all weed.
        return blend(water, Color{0.75f, 0.9f, 0.45f}, fractionBetween(0.6f, 0.66f, mottle(uv, 5, 36)));
    });
}

Samples marshLife() {
    // The slow tremolo fits nine whole times into the 12 seconds, so the loop doesn't jump.
    const Wave insects = sine(12, 4300).tremolo(31).tremolo(0.75f).level(0.035f);
    const Wave croak =
        growl(0.22f, {70, 95}, 0.4f).mouth(Vowel::Oh, Vowel::Ah, 1.3f).fade(0.02f, 0.08f).level(0.16f);
    const Wave hoot = sine(0.7f, {410, 470, 380}).fade(0.15f, 0.4f).echo(0.5f, 0.35f).level(0.1f);
    const Wave leaves = noise(12, 9).bandPass({900, 1500, 800, 1300, 900}, 0.6f).level(0.16f);
    // The calls are spread out so that they don't cover each other: three croaks from 1.5 s, the
    // hoot at 4.5 s and two deeper croaks from 8 s.
    return (leaves + insects + croak.repeated(3, 0.4f).after(1.5f) +
            croak.pitched(0.8f).repeated(2, 0.5f).after(8) + hoot.after(4.5f))
        .looped(1)
        .level(0.3f);
}

float relief(Vec2 place) {
    const float hills = 1.8f + 1.9f * swell(place, 64, 5) + 0.5f * swell(place, 20, 6);
    // Scaling the offset turns the circle into an oval. Without the wobble the bed is flat up to a
    // length of 16, which is 29 m along x but only 12.8 m along z, and the hills have taken over
    // at 31. The trail's points on the bed lie 12 m from the centre along z, 15 when scaled, and
    // so just on the flat part.
    const Vec2 fromMere = (place - kMere.center) * Vec2{0.55f, 1.25f};
    return blend(kBed, hills,
                 ramp(kMere.radius - 6, kMere.radius + 9, length(fromMere) + 3 * swell(place, 24, 7)));
}

void addSky(Destination& destination) {
    Environment& air = destination.environment;
    air.fog = {.enabled = true, .color = rgb(0x7d9c90), .start = 4, .end = 80};
    air.sky = {.zenith = rgb(0x557a78), .sunSize = 4, .clouds = 0.7f, .cloudColor = rgb(0x86a39a)};
    air.ambientSky = rgb(0x7c948c);
    air.ambientEquator = rgb(0x5c7068);
    air.ambientGround = rgb(0x38463c);
    placeSun(destination, {0.45f, 0.7f, -0.3f}, rgb(0xf0f6d0), 0.5f);
}

void addMere(const Terrain& terrain) {
    const Builder mere = terrain.land().child("mere").surface(surfaces::concrete);
    const Vec3 middle{kMere.center.x, kWaterLevel, kMere.center.y};
    // A plain sheet with no shore of its own: the banks rise through it. Along z it reaches 25 m,
    // a little past the 24.8 m where the slope of `relief` ends. It isn't solid, so players wade
    // through it.
    mere.shape(polygon({{-52, 0, -25}, {-52, 0, 25}, {52, 0, 25}, {52, 0, -25}}).at(middle),
               {stillWater, rgb(0x4f7f7a), 14, 0.45f});

    const Vec3 span = kFarBank - kNearBank;
    mere.solid(beam(kNearBank, kFarBank, {3.2f, 0.2f}), materials::wood.tinted(rgb(0x8a7658)));
    // Nine posts a side, 4 m apart, from z -42 to -74, which leaves 2 m free at both ends. The
    // rail spans the eight gaps between them, so the 9 and the 8 must change together. The posts
    // go down to -1.8, below the bed at -1.5.
    for (const float side : {-1.55f, 1.55f}) {
        const Vec3 first = kNearBank + Vec3{side, 0, -2};
        mere.shape(rod(first + kDown * 1.5f, first + kUp * 1.1f, 0.11f, 4).row(9, span / 9.0f) +
                       beam(first + kUp, first + kUp + span * (8 / 9.0f), {0.08f, 0.1f}),
                   materials::wood.tinted(rgb(0x5c4c38)));
    }
}

void addForest(const Terrain& terrain, Random& random) {
    const auto tier = [](float radius, float from, float to) {
        return lathe({{0, from + 0.5f}, {radius, from}, {0, to}}, 5);
    };
    // The middle tier is turned by 36 degrees, half of a five-sided cone's 72, so its corners
    // stand over the flat sides of the tier below.
    const Shape crown =
        (tier(3.1f, 4.2f, 10) + tier(2.4f, 7.6f, 12.6f).turned({0, 36, 0}) + tier(1.5f, 11, 16)).faceted();
    // The trunk starts 3 m below its point, so a leaning tree on a slope shows no gap. Its open
    // top at 5 m is hidden in the crown, which begins at 4.2 m.
    const Shape trunk = lathe({{0.65f, -3}, {0.28f, 5}}, 4),
                snag = lathe({{0.5f, -1}, {0, 9}}, 4) + rod({0, 3.5f, 0}, {1.8f, 6, 0}, 0.14f, 3, 0) +
                       rod({0, 5, 0}, {-1.2f, 7, 0.5f}, 0.1f, 3, 0);
    for (const Vec3& point : terrain.scatter(280, random)) {
        const Vec3 size(random.real(0.8f, 1.5f)), lean{random.real(0, 5), random.real(0, 360), 0};
        const auto placed = [&](const Shape& shape) { return shape.scaled(size).turned(lean).at(point); };
        const bool isDrowned = point.y < kWaterLevel;
        // Trees keep off the sands, and half of those in the water are dropped. The chance is
        // drawn for drowned trees only, so another water level changes the whole forest after the
        // first one.
        if (terrain.sandiness(inPlan(point)) > 0.3f || (isDrowned && random.chance(0.5f))) continue;
        const Builder chunk = terrain.chunkAt(point);
        // In the water a bare snag takes the place of the trunk and gets no crown.
        chunk.solid(placed(isDrowned ? snag : trunk), {needles, rgb(0x5a4636), 3});
        if (!isDrowned)
            chunk.shape(placed(crown), {needles, blend(rgb(0x27503c), rgb(0x4c7040), random.real()), 3});
    }
}

void addUndergrowth(const Terrain& terrain, Random& random) {
    const Shape frond = polygon({{-0.16f, 0.45f, 0.4f}, {0, 0.7f, 1.1f}, {0.16f, 0.45f, 0.4f}, {}});
    // A frond is a single sheet, seen from one side only. The turned copy gives it a back.
    const Shape fern = (frond + frond.insideOut()).ring(5);
    const Shape stalk = lathe({{0.16f, -0.3f}, {0.08f, 1}}, 4),
                cap = lathe({{0, 0.95f}, {0.6f, 0.9f}, {0.35f, 1.2f}, {0, 1.28f}}, 6);
    for (const float side : {-1.0f, 1.0f})
        for (const Pose& verge : terrain.alongTrail(5, side * 6)) {
            const Vec3 point = terrain.groundAt(inPlan(verge.position) + random.inUnitCircle() * 2.2f);
            if (point.y < kWaterLevel) continue;
            const Vec3 size(random.real(0.8f, 1.7f)), lean{random.real(0, 12), random.real(0, 360), 0};
            const auto placed = [&](const Shape& shape) { return shape.scaled(size).turned(lean).at(point); };
            const Builder chunk = terrain.chunkAt(point);
            if (random.chance(0.35f))
                chunk.shape(placed(stalk), materials::painted(rgb(0xcfd8c0)))
                    .shape(placed(cap), {textures::worn, rgb(0x62f0d0), 1, 0.8f});
            else
                chunk.shape(placed(fern), {needles, rgb(0x6c9c48), 3});
        }
}

/// The trail runs through the ribs of something very large.
void addSkeleton(const Terrain& terrain) {
    constexpr float kGap = 3.5f;
    // Indexes into the stations, used without a check: the trail must give at least 25 of them,
    // which takes some 84 m at 3.5 m each. This trail is about 114 m long. A change to the trail
    // also shifts the skeleton along it.
    constexpr int kFirstRib = 19, kRibs = 6;
    const Material bone = materials::concrete.tinted(rgb(0xe4e0c8));
    const std::vector<Pose> stations = terrain.alongTrail(kGap, 0);
    for (int i = 0; i < kRibs; ++i) {
        const auto [middle, heading] = stations[kFirstRib + i];
        // Ribs are largest in the middle of the chest: the sizes run 0.89, 1.05, 1.14, 1.14, 1.05,
        // 0.89.
        const float size = 0.8f + 0.35f * std::sin(kPi * (float(i) + 0.5f) / kRibs);
        // Each rod starts a little inside the one before it, with the same thickness, so the bends
        // show no cracks. The foot is 1.5 m below the trail.
        const Shape rib = rod({5.6f, -1.5f, 0}, {6.6f, 3.4f, 0}, 0.22f, 5, 0.36f) +
                          rod({6.6f, 3.3f, 0}, {4.6f, 7.2f, 0}, 0.36f, 5, 0.42f) +
                          rod({4.7f, 7.1f, 0}, {0, 8.8f, 0}, 0.42f, 5, 0.34f);
        const Shape vertebra =
            rod({0, 0, -kGap / 2}, {0, 0, kGap / 2}, 0.75f, 5, 0.45f) + rod({}, {0, 2, 0.6f}, 0.4f, 4, 0);
        // Only the ribs are scaled. The vertebra keeps its length of `kGap` so that it still
        // reaches its neighbours, and is merely lifted to the top of the arch, 8.8 times the size.
        terrain.chunkAt(middle).solid((rib.andMirrored().scaled(Vec3(size)) + vertebra.at(kUp * 8.8f * size))
                                          .turned(heading)
                                          .at(middle),
                                      bone);
    }
}

void addCoolingTower(Builder works) {
    // Beside the hall, on the side without the wing. It stands just outside the level clearing, so
    // its foot is sunk by 1 m.
    constexpr Vec3 kFoot{-21, -1, 12};
    works.solid(lathe({{9, 0}, {6.6f, 10}, {5.4f, 19}, {5.9f, 27}, {0, 26}}, 12).at(kFoot),
                materials::concrete.tinted(rgb(0x9aa694)));
    // The ring has to be made before the move to `kFoot`, as it goes round the origin. The lamps
    // then sit on the rim, 5.8 m from the axis.
    works.shape(sphere(0.35f, 4).at({0, 27.2f, 5.8f}).ring(4).at(kFoot), materials::redGlow);
    scenery::smoke(works.child("steam", kFoot + kUp * 27.0f), rgb(0xd0e0d8, 0.45f), 8);
}

void furnish(Moon& moon, Random& random) {
    const Terrain& terrain = moon.terrain;
    addSky(moon.destination);
    addCoolingTower(moon.works.body);
    // The headings turn the doors, which face -z, towards the trail: the western one looks east
    // and the eastern one west.
    moon.fireExits.push_back(buildBunker(terrain, kWestBunker.patch.center, -110));
    moon.fireExits.push_back(buildBunker(terrain, kEastBunker.patch.center, 80));
    addMere(terrain);
    addForest(terrain, random);
    addUndergrowth(terrain, random);
    addSkeleton(terrain);
    scenery::trailLamps(terrain, rgb(0xffc870));
    scenery::boulders(terrain, 30, 2.2f, random);
    scenery::freight(terrain, {12, -14}, 50, rgb(0xa8402e));
    ParticleSystem& fireflies = scenery::motes(terrain, rgb(0xd8ff80), 220);
    fireflies.size = {0.1f, 0.18f};
    fireflies.speed = {0.1f};
    fireflies.material.blend = Blend::Additive;
}

/// The dearest finds are twice as likely.
std::vector<Template> loot() {
    using namespace templates;
    std::vector<Template> table = salvageTemplates();
    // Added on top of the full salvage list; the second entry is what doubles their chance.
    table.insert(table.end(), {strongbox, bilgePump, radarScreen, coreSample, handBell});
    return table;
}

void build(Builder& scene) {
    // The trail's two points at `kBed` keep the path on the bottom of the mere, where `relief` is
    // flat. Its end at z -124 puts the far side of `worksClearing` at -156, just inside the land's
    // -160.
    buildMoon(
        scene,
        {.sceneIndex = 6,
         .landscape = {.min = {-68, -160},
                       .max = {68, 32},
                       .cliffHeight = 18,
                       .relief = relief,
                       .trail = {{0, 0, -13},
                                 {0, 0, -26},
                                 {4, -0.25f, -40},
                                 {4, kBed, -46},
                                 {4, kBed, -70},
                                 {4, -0.25f, -76},
                                 {-3, 1, -88},
                                 {-8, 2, -110},
                                 {-6, 2, -124}},
                       .clearings = {kWestBunker, kEastBunker},
                       .sands = {{{-32, -12}, 18}, {{34, -18}, 17}, {{28, -102}, 19}, {{-34, -90}, 14}},
                       .groundTexture = moss,
                       .surface = surfaces::grass,
                       .soil = rgb(0x6c9448),
                       .soilBlotches = rgb(0x42704a),
                       .sand = rgb(0xb8ac80),
                       .trodden = rgb(0x80664c),
                       .rock = rgb(0x76847c)},
         .walls = rgb(0x9aa694),
         .trim = rgb(0xa8402e),
         .facility = {.rooms = 40,
                      .mines = {6, 9},
                      .turrets = {2, 4},
                      .mimics = {1, 2},
                      .loot = {16, 21},
                      .lootTable = loot()},
         .wildlife = {.bees = 65, .giants = 60, .nightChance = 0.85f, .powerBudget = 12, .wormAttacks = 6},
         .indoors = indoorPlans::haunted(),
         .ambience = marshLife,
         .furnish = furnish});
}

} // namespace

const Template moons::march = templateOf<build>("March");

} // namespace content
