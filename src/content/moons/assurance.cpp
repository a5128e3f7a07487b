/*
 * Describes one desert moon: the shape and colours of its land, its weather, its sounds, and what
 * stands on it. The last builder hands all this to buildMoon, with two functions among the data.
 * `relief` gives the height of the ground at a place, and `furnish` adds sky, smelter, bunker and
 * scenery to a finished Moon. Most scenery goes into the terrain chunk at its own position, and
 * the random pieces share one generator.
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

// Used twice, to clear the ground and to place the bunker, so the two can't drift apart.
constexpr Landscape::Clearing kBunkerSite{{{46, -66}, 8}, 1};

Bitmap ripples() {
    return paint(256, [](Vec2 uv) {
        // Waves are counted in whole numbers, 14 up and 3 across, so they meet at the edges when
        // the picture repeats over the ground.
        const float wave = std::sin(2 * kPi * (14 * uv.y + 3 * uv.x + 2.2f * blotches(uv, {4, 4}, 21)));
        const float pebble = speckle(uv, Vec2(128), 22) > 0.988f ? 0.72f : 1;
        return grey(pebble * (0.8f + 0.09f * wave * blotches(uv, {3, 3}, 25) + 0.16f * mottle(uv, 6, 23) +
                              0.07f * speckle(uv, Vec2(256), 24)));
    });
}

Samples dustWind() {
    // Every list here that spans the 12 s starts and ends on the same value, so the wind loops
    // without a jump.
    const Wave gale = noise(12, 7).lowPass({300, 800, 380, 1000, 300}, 1.5f).swell({0.6f, 1, 0.5f, 1, 0.6f});
    const Wave grit = crackle(12, {60, 400, 80, 500, 60}).highPass(3000).level(0.1f);
    const Wave creak =
        growl(1.6f, {34, 52, 40}, 0.6f).bandPass(620, 6).fade(0.4f, 0.7f).room(1.5f).level(0.1f);
    // The creak is heard once a round, from 6 s to 7.6 s.
    return (gale.level(0.6f) + grit + creak.after(6)).looped(1).level(0.4f);
}

float mesa(Vec2 place, Patch top, float height) {
    // Flat on top and sloping over 6 m. The first mesa keeps its 15 m within 11 m of the centre,
    // is down to about half at 14 m and gone at 17 m. The swell is added to the distance and not
    // to the height, so it bends the outline and leaves the top level.
    return height * ramp(top.radius + 6, top.radius, distance(place, top.center) + 3 * swell(place, 20, 4));
}

float relief(Vec2 place) {
    // Where the swell passes through zero there is a crest, at 3 - 1.2 = 1.8 m; where it reaches 1
    // or -1 there is a hollow, at -1.2 m. Squaring keeps crests narrow and hollows broad.
    const float dunes = 1 - std::abs(swell(place, 60, 3));
    return 3 * dunes * dunes - 1.2f + mesa(place, {{-36, -44}, 11}, 15) + mesa(place, {{25, -44}, 6}, 12) +
           mesa(place, {{-40, 14}, 6}, 10);
}

void addSky(Destination& destination) {
    Environment& air = destination.environment;
    // Fog is complete at 160 m, just short of the land's full length of 164 m.
    air.fog = {.enabled = true, .color = rgb(0xe0a468), .start = 18, .end = 160};
    air.sky = {.zenith = rgb(0x4f8490), .sunSize = 8, .clouds = 0.35f, .cloudColor = rgb(0xf0c090)};
    air.ambientSky = rgb(0x7c7c80);
    air.ambientEquator = rgb(0x74645c);
    air.ambientGround = rgb(0x66442e);
    placeSun(destination, {-0.62f, 0.55f, -0.56f}, rgb(0xffe2b0), 0.8f);
}

void addArch(const Terrain& terrain, const Pose& over, Random& random) {
    constexpr int kPieces = 9, kSides = 6;
    constexpr float kSpan = 13, kRise = 15;
    // A point on the skin of a half ring. The girth shrinks from 4.2 at the feet to 1.8 at the
    // top, and lowering everything by 2.5 buries the feet and puts the middle of the crown at 12.5
    // m.
    const auto corner = [&](int piece, int side) {
        const float along = kPi * float(piece) / kPieces, around = 2 * kPi * float(side) / kSides;
        const float girth = 4.2f - 2.4f * std::sin(along), out = girth * std::cos(around);
        return Vec3{(kSpan + out) * std::cos(along), (kRise + out) * std::sin(along) - 2.5f,
                    girth * std::sin(around)};
    };
    Shape arch;
    for (int piece = 0; piece < kPieces; ++piece)
        for (int side = 0; side < kSides; ++side)
            arch += polygon({corner(piece, side), corner(piece + 1, side), corner(piece + 1, side + 1),
                             corner(piece, side + 1)});
    terrain.chunkAt(over.position)
        .solid(scenery::weathered(arch, 0.5f, random).turned(over.rotation).at(over.position),
               terrain.rock());
}

void addSpires(const Terrain& terrain, Random& random) {
    // The profile begins 3 m below the ground, so no gap opens under a spire on a slope. Near the
    // top it widens again from 0.9 to 1.9, like a cap of harder rock.
    const Shape spire = lathe({{2.6f, -3}, {1.5f, 3}, {0.9f, 7.5f}, {1.9f, 8.4f}, {1.5f, 9.6f}, {0, 10}}, 5);
    for (const Vec3& point : terrain.scatter(28, random))
        if (terrain.sandiness(inPlan(point)) < 0.5f)
            terrain.chunkAt(point).solid(
                scenery::weathered(spire, 0.35f, random).scaled(Vec3(random.real(0.55f, 1.35f))).at(point),
                terrain.rock());
}

void addThorns(const Terrain& terrain, Random& random) {
    const Shape thorn = rod({}, {0.55f, 1, 0}, 0.07f, 3, 0).ring(4) + rod({}, {0, 1.5f, 0.1f}, 0.08f, 3, 0);
    for (const Vec3& point : terrain.scatter(36, random))
        terrain.chunkAt(point).shape(
            thorn.scaled(Vec3(random.real(0.6f, 1.3f))).turned({0, random.real(0, 90), 0}).at(point),
            materials::painted(rgb(0x54402c)));
}

void addPowerLine(const Terrain& terrain) {
    constexpr float kHeight = 8.5f, kArm = 1.7f, kSag = 1.1f;
    // Empty until the first pole stands, as a wire needs two ends.
    std::optional<Pose> last;
    for (const Pose& pole : terrain.alongTrail(19, -5.5f)) {
        const Builder chunk = terrain.chunkAt(pole.position);
        const Shape frame = rod({0.7f, -0.5f, 0}, {0.1f, kHeight, 0}, 0.13f, 4).andMirrored() +
                            box({2 * kArm + 0.4f, 0.18f, 0.18f}).at(kUp * kHeight) +
                            box({0.9f, 0.12f, 0.12f}).at(kUp * 4.0f);
        chunk.solid(frame.turned(pole.rotation).at(pole.position), materials::darkSteel);
        for (const float side : {-kArm, kArm}) {
            // Leaves only the loop over the two sides. The pole is still remembered below, and the
            // next one can be wired to it.
            if (!last) break;
            const Vec3 hook{side, kHeight, 0};
            // The hook is turned by each pole's own rotation, so wires stay on the ends of the
            // arms where the trail bends.
            const Vec3 from = last->position + last->rotation * hook,
                       to = pole.position + pole.rotation * hook;
            chunk.shape(
                pipe({from, blend(from, to, 0.33f) + kDown * kSag, blend(from, to, 0.67f) + kDown * kSag, to},
                     0.04f, 3),
                materials::rubber);
        }
        last = pole;
    }
}

/// A wheel excavator that has sunk into the dunes.
void addExcavator(const Terrain& terrain, Vec2 place) {
    // The tilt belongs to the parent, so the parts below can be laid out as if the machine stood
    // level. The tracks reach 1 m under its origin, which sinks them into the sand.
    const Builder wreck =
        terrain.land().child("excavator", terrain.groundAt(place), {-5, 115, 7}).surface(surfaces::metal);
    const Material paint = materials::panelled(rgb(0xd0a030));
    const Shape track = prism({{-5, 0.6f}, {-4, -1}, {4, -1}, {5, 0.6f}, {4.2f, 1.6f}, {-4.2f, 1.6f}}, 1.8f)
                            .turned({0, 90, 0});
    wreck.solid(track.at({3, 0, 0}).andMirrored(), materials::ribbed(rgb(0x3a3430)));
    wreck.solid(bevelledBox({6.4f, 4, 8}, 0.5f).at({0, 3.6f, 1}) +
                    box({2.4f, 2.4f, 2.6f}).at({-1.8f, 6.6f, -1.4f}),
                paint);
    wreck.shape(box({2.5f, 0.9f, 2.2f}).at({-1.8f, 6.9f, -1.7f}), materials::rubber);
    wreck.solid(beam({1, 4.5f, -2}, {1, 7, -13}, {1.2f, 1.4f}) + beam({1, 5, 1}, {1, 12, 0}, {0.6f, 0.6f}),
                paint);
    wreck.shape(pipe({{1, 5.5f, 5}, {1, 12, 0}, {1, 7.6f, -12}}, 0.07f, 3), materials::rubber);
    // Built lying flat and then stood upright by the turn. Each spoke runs from the middle out to
    // the rim at 3.8, with a bucket beyond it at 4.5, repeated eight times round.
    const Shape wheel = torus(3.8f, 0.35f, 10) +
                        (box({0.25f, 0.25f, 3.8f}).at({0, 0, 1.9f}) +
                         taperedBox({1.3f, 1.2f}, {1.3f, 0.6f}, 1.3f).turned({0, 0, 90}).at({0, 0, 4.5f}))
                            .ring(8);
    wreck.solid(wheel.turned({0, 0, 90}).at({2, 7, -13}), materials::rustedSteel);
}

void addSmelter(Builder works) {
    constexpr float kRoof = Works::kHall.y;
    for (const auto& [x, height] : {std::pair{-7.0f, 19.0f}, {-2.0f, 15.0f}}) {
        // A cone is placed by its middle, so half its height is added to stand it on the roof.
        works.solid(cone(1.7f, 1.1f, height, 8).at({x, kRoof + height / 2, 9}), materials::rustedSteel);
        // The pale band has a radius of 1.35 where the chimney is less than 1.2, so it wraps round
        // it without flickering surfaces.
        works.shape(cylinder(1.35f, 1.4f, 8).at({x, kRoof + height - 1.6f, 9}),
                    materials::painted(rgb(0xe8dcc8)));
        scenery::smoke(works.child("smoke", {x, kRoof + height, 9}), rgb(0x4a342c, 0.5f), 3.5f);
    }
    works.shape(scenery::lattice(4, 3, 5, 2).at({6, kRoof, 6}), materials::darkSteel);
    works.solid(lathe({{0, 4}, {2.8f, 5.2f}, {2.8f, 9}, {0, 10.2f}}).at({6, kRoof, 6}),
                materials::panelled(rgb(0x3f7f80)));
}

void furnish(Moon& moon, Random& random) {
    const Terrain& terrain = moon.terrain;
    addSky(moon.destination);
    addSmelter(moon.works.body);
    moon.fireExits.push_back(buildBunker(terrain, kBunkerSite.patch.center, 100));
    // Takes the second stop along the trail. With stops 27 m apart the trail needs room for two of
    // them; it is about 89 m long. The calls from here on that take `random` draw from one
    // sequence, so moving or adding one rearranges those after it.
    addArch(terrain, terrain.alongTrail(27, 0)[1], random);
    addExcavator(terrain, {-24, -76});
    addPowerLine(terrain);
    addSpires(terrain, random);
    addThorns(terrain, random);
    scenery::trailLamps(terrain, rgb(0xfff0c8));
    scenery::boulders(terrain, 40, 2.8f, random);
    scenery::freight(terrain, {-12, -15}, -30, rgb(0x3f7f80));
    scenery::freight(terrain, {24, -100}, 60, rgb(0xd0a030));
    ParticleSystem& dust = scenery::motes(terrain, rgb(0xf0c890, 0.6f), 200);
    // The shared motes are retuned: faster and stretched along their path, they look like blown
    // grit and not like floating dust.
    dust.size = {0.04f, 0.07f};
    dust.speed = {5, 8};
    dust.stretch = 0.06f;
}

void build(Builder& scene) {
    buildMoon(
        scene,
        {.sceneIndex = 5,
         .landscape =
             {.min = {-60, -132},
              .max = {60, 32},
              .cliffHeight = 25,
              .relief = relief,
              .trail = {{0, 0, -13}, {0, 0, -28}, {-4, -1, -48}, {-2, 0.5f, -68}, {9, 3, -86}, {10, 3, -98}},
              .clearings = {kBunkerSite},
              .sands = {{{30, -8}, 26}, {{-26, -14}, 18}, {{-30, -86}, 26}, {{26, -72}, 16}},
              .groundTexture = ripples,
              .soil = rgb(0xb9683c),
              .soilBlotches = rgb(0x96502f),
              .sand = rgb(0xf2cc8c),
              .trodden = rgb(0x6e4c3a),
              .rock = rgb(0xc4683e)},
         .walls = rgb(0xcdb79a),
         .trim = rgb(0x3f7f80),
         .facility = {.rooms = 25,
                      .mines = {3, 5},
                      .turrets = {1, 2},
                      .mimics = {0, 1},
                      .loot = {11, 14},
                      .lootTable = salvageTemplates()},
         .wildlife = {.bees = 55, .giants = 25, .nightChance = 0.6f, .powerBudget = 8, .wormAttacks = 4},
         .indoors = indoorPlans::infested(),
         .ambience = dustWind,
         .furnish = furnish});
}

} // namespace

const Template moons::assurance = templateOf<build>("Assurance");

} // namespace content
