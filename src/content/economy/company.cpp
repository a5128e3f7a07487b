/*
 * Assembles the destination with the counter from generated shapes, textures and sound.
 * buildCompany gives buildDestination the bounds and a callback, which fills the place with
 * weather, pier, freight and wall. Pier and freight are laid out in the place's own coordinates,
 * with the pier's top at height 0. The wall is modelled facing the other way and turned round as a
 * whole, and the counter is added as its child so that it turns along.
 */
#include "content/economy/economy.h"
#include "content/economy/parts.h"
#include "content/kit/baking.h"
#include "content/kit/fixtures.h"
#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/moons/destination.h"
#include "content/moons/scenery.h"
#include "engine/render/environment.h"
#include "game/common/constants.h"

/// A pier in a grey sea, at the foot of a wall with one small hatch in it.
namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr float kHalfPier = 15, kSeaEnd = 13, kWallAt = -30, kSeaLevel = -5;
constexpr Color kLampLight = rgb(0xffd9a0), kLivery = rgb(0x8a3a2c);

Bitmap swells() {
    return paint(256, [](Vec2 uv) {
        // Large patches count for 0.6 and fine mottling for 0.4. The blend starts at a sum of 0.4
        // and reaches the lightest colour at 0.95.
        const float crest = blotches(uv, {5, 16}, 4) * 0.6f + mottle(uv, 12, 5) * 0.4f;
        return blend(rgb(0x1d3640), rgb(0x6f929a), fractionBetween(0.4f, 0.95f, crest));
    });
}

Samples surfLoop() {
    const Wave waves = noise(11, 8).lowPass({350, 1300, 500, 1000, 350}).swell({0.3f, 1, 0.35f, 0.8f, 0.3f});
    // The horn sounds from 5 s to 7.2 s, well inside the 11 s of waves, so the loop's seam does
    // not cut it.
    const Wave foghorn = saw(2.2f, 73).lowPass(260).fade(0.4f, 1).level(0.14f).after(5);
    return (waves.level(0.5f) + rumble(11, 60).level(0.3f) + foghorn).looped(1).level(0.35f);
}

void addWeather(Destination& place) {
    Environment& air = place.environment;
    air.fog = {.enabled = true, .color = rgb(0x70848e), .start = 25, .end = 150};
    air.sky = {.zenith = rgb(0x2c3a48), .clouds = 0.75f, .cloudColor = rgb(0x56646e)};
    air.ambientSky = rgb(0x66788a);
    air.ambientEquator = rgb(0x55626e);
    air.ambientGround = rgb(0x363e44);
    placeSun(place, {-0.65f, 0.45f, 0.6f}, rgb(0xffd8b8), 0.45f);

    const Builder sea = bakeAs(place.land.child("sea", kUp * kSeaLevel), BakeRole::LeftAlone);
    // Five by five tiles of 80 cover -200 to 200 both ways. From the pier the edges are at least
    // 170 away, beyond the end of the fog at 150, so they are not seen.
    sea.shape(slab({-200, -1, -200}, {-120, 0, -120})
                  .openTowards(kDown)
                  .row(5, kRight * 80.0f)
                  .row(5, kForward * 80.0f),
              {.texture = swells, .metresPerRepeat = 26, .glow = 0.7f});
    // The source hangs 60 up with a minimum distance of 100. The pier's farthest corner is about
    // 69 away, so the surf is equally loud everywhere on it.
    place.land.child("surf", {0, 60, 0}).soundLoop(surfLoop, {.range = 200, .volume = 0.6f}).minDistance =
        100;
}

void addPier(Builder pier) {
    pier.solid(slab({-kHalfPier, -1.2f, kWallAt}, {kHalfPier, 0, kSeaEnd}), concrete.tinted(rgb(0x8e8e8a)));
    // The piles reach from -7 to -1: their feet are under the water at -5 and their tops are
    // inside the slab, whose underside is at -1.2.
    pier.shape(cylinder(1.1f, 6, 6)
                   .at({kHalfPier - 1.4f, -4, kSeaEnd - 1.4f})
                   .row(4, kForward * -11.0f)
                   .andMirrored(),
               rustedSteel);
    const float x = kHalfPier - 0.3f, z = kSeaEnd - 0.3f;
    // The rail follows three sides and leaves the one at the wall open.
    fixtures::railing(pier, {{-x, 0, kWallAt}, {-x, 0, z}, {x, 0, z}, {x, 0, kWallAt}});

    // The berth, and the way from it to the counter.
    const auto painted = [](Vec2 from, Vec2 to) {
        // Paint lies 0.02 above the concrete so that the two surfaces do not flicker.
        return polygon(
            {{from.x, 0.02f, from.y}, {from.x, 0.02f, to.y}, {to.x, 0.02f, to.y}, {to.x, 0.02f, from.y}});
    };
    pier.shape(painted({5.8f, -7}, {6.3f, 9}).andMirrored() + painted({-6.3f, 9}, {6.3f, 9.5f}),
               hazardStripes);
    pier.shape(painted({2.2f, kWallAt + 4}, {2.4f, -12}).andMirrored() +
                   painted({-2.4f, kWallAt + 3.8f}, {2.4f, kWallAt + 4}),
               safetyYellow);
    // Half an arrowhead, completed by its mirror image. The tip is at the lower z, so the three
    // arrows point to the wall.
    const Shape barb =
        polygon({{0, 0.02f, -0.6f}, {0, 0.02f, -0.1f}, {0.9f, 0.02f, 0.7f}, {0.9f, 0.02f, 0.2f}});
    pier.shape(barb.andMirrored().at(kForward * -15.0f).row(3, kForward * -4.0f), safetyYellow);

    for (const Vec3& foot :
         {Vec3{4, 0, -15}, Vec3{-4, 0, -19}, Vec3{4, 0, -23}, Vec3{-11, 0, 4}, Vec3{11, 0, -2}}) {
        pier.solid(rod(foot, foot + kUp * 4.6f, 0.12f, 5, 0.07f), darkSteel);
        pier.shape(cone(0.55f, 0.12f, 0.3f, 6).at(foot + kUp * 4.95f), darkSteel);
        pier.shape(cone(0.14f, 0.3f, 0.3f, 6).at(foot + kUp * 4.65f), warmGlow);
        // The light is set beside the post, since at the centre it would be inside it.
        pier.lamp(foot + Vec3{0.3f, 4.2f, 0.3f}, kLampLight, 9, 0.6f);
    }
}

void addFreight(Builder yard) {
    // The third container stands at 2.6, the height of one container, and straddles the first two.
    const struct {
        Vec3 foot;
        float heading;
        Color paint;
    } containers[] = {{{12.4f, 0, -25}, 0, kLivery},           {{9.7f, 0, -24.4f}, 4, rgb(0x3f6f8c)},
                      {{11.2f, 2.6f, -25}, -8, rgb(0xc09a34)}, {{12, 0, -14}, 12, rgb(0x4f7058)},
                      {{-10.5f, 0, -27}, 84, rgb(0x3f7f80)},   {{-12.4f, 0, -20}, -3, kLivery}};
    // The posts stick out 0.05 at the sides and ends and 0.06 at the top, so their faces do not
    // coincide with the container's. They get the same turn and position as the box they frame.
    const Shape posts =
        box({0.2f, 2.66f, 0.2f}).at({1.15f, 1.33f, -2.95f}).row(2, kForward * 5.9f).andMirrored();
    for (const auto& [foot, heading, paint] : containers) {
        yard.solid(slab({-1.2f, 0, -3}, {1.2f, 2.6f, 3}).turned({0, heading, 0}).at(foot), ribbed(paint));
        yard.shape(posts.turned({0, heading, 0}).at(foot), darkSteel);
    }
    yard.solid(cylinder(0.36f, 1, 7).at({6.4f, 0.5f, -28.8f}).row(3, {0.8f, 0, 0.15f}), signalRed);
    yard.solid(box(Vec3(1.1f)).turned({0, 20, 0}).at({-6.6f, 0.55f, -24.5f}).row(2, {-1.2f, 0, 0.7f}), wood);

    // A crane on a footing of its own, out in the water.
    constexpr Vec3 kCrane{24, 0, -12};
    // The footing goes down to -6, below the water's surface, and its near side at x = 21 is clear
    // of the pier's edge at 15.
    yard.shape(box({6, 6, 6}).at(kCrane + kDown * 3.0f), concrete);
    // The boom reaches 15 back from the crane, to x = 9, so the load at x = 12 hangs over the
    // pier.
    yard.shape((scenery::lattice(4, 2, 20, 6) + beam({6, 20.5f, 0}, {-15, 20.5f, 0}, {1.2f, 1})).at(kCrane),
               safetyYellow);
    yard.shape((rod({-12, 20, 0}, {-12, 12, 0}, 0.06f, 3) + box({0.7f, 1, 0.4f}).at({-12, 11.6f, 0}) +
                box({3, 2.4f, 2.4f}).at({4.5f, 18.8f, 0}))
                   .at(kCrane),
               darkSteel);
}

/// Its face is at z = 0 and looks along -z.
void addWall(Builder wall) {
    constexpr float kHalfWidth = 52, kHeight = 34, kDepth = 14;
    constexpr Vec3 kLow = kCounterOpening.min, kHigh = kCounterOpening.max;
    constexpr Material kFacade = concrete.tinted(rgb(0x85888c));
    const auto face = [](Vec2 from, Vec2 to) {
        return polygon({{from, 0}, {from.x, to.y, 0}, {to, 0}, {to.x, from.y, 0}});
    };
    // The front is pieced together around the opening: both sides, above and below. The left side
    // is the mirror image of the right, so the opening must stay centred on x = 0.
    wall.solid(face({kHigh.x, kSeaLevel}, {kHalfWidth, kHeight}).andMirrored() +
                   face({kLow.x, kHigh.y}, {kHigh.x, kHeight}) + face({kLow.x, kSeaLevel}, {kHigh.x, kLow.y}),
               kFacade);
    // This gives the wall its depth. It is open at the front, where a second face would close the
    // hatch.
    wall.shape(slab({-kHalfWidth, kSeaLevel, 0}, {kHalfWidth, kHeight, kDepth})
                   .openTowards(-kForward)
                   .openTowards(kDown),
               kFacade);
    const Shape buttress =
        prism({{0, kSeaLevel}, {0, kHeight + 2}, {1, kHeight + 2}, {3.4f, kSeaLevel}}, 2.6f);
    // The profile is drawn along x, and the quarter turn makes its sloping side stand out from the
    // wall, 3.4 at the foot and 1 at the top.
    wall.solid(buttress.turned({0, 90, 0}).at(kRight * 16.5f).row(3, kRight * 15.0f).andMirrored(),
               concrete.tinted(rgb(0x6c6f74)));
    wall.shape(slab({-kHalfWidth, 5, -0.25f}, {kHalfWidth, 6.2f, 0}), panelled(kLivery));
    wall.shape(slab({-15, 0, -0.15f}, {-5.2f, 1.2f, 0}).andMirrored(), panelled(rgb(0x4a5056)));
    wall.shape(rod({6, 0, -0.4f}, {6, 5, -0.4f}, 0.22f).row(2, kRight * 0.7f), copper);
    wall.shape(plate({0.5f, 2.6f}).at({-12, 24, -0.05f}).row(9, kRight * 3.0f), glowing(rgb(0xd8a860)));

    wall.shape(slab({-12, 7.6f, -0.4f}, {12, 11.4f, 0}), panelled(rgb(0x24282c)));
    // The letters are 0.05 in front of the dark panel.
    fixtures::lettering(wall.child("company sign", {0, 9.5f, -0.45f}),
                        std::string(Constants::CompanySceneName), {22, 3}, rgb(0xffb030));
    // The company's mark: an eye that watches a coin.
    const auto upright = [](const Shape& shape) { return shape.turned({90, 0, 0}).at({0, 16.5f, -0.3f}); };
    // The ring is turned before it is stretched, so that the widening runs along the wall.
    wall.shape(upright(torus(3, 0.55f, 4).turned({0, 45, 0}).scaled({1.9f, 1, 1})), panelled(kLivery));
    wall.shape(upright(cylinder(1.25f, 0.5f, 12)), amberGlow);
}

} // namespace

void buildCompany(Builder& scene) {
    // The bounds match the pier in width and at the sea end, and go 3 past the wall's face.
    const Bounds area{{-kHalfPier, -2, kWallAt - 3}, {kHalfPier, 12, kSeaEnd}};
    buildDestination(scene, area, [](Destination& place) {
        addWeather(place);
        addPier(place.land.child("pier").surface(surfaces::concrete));
        addFreight(place.land.child("yard").surface(surfaces::metal));
        // After the half turn the face looks along +z to the pier. This also swaps left and right:
        // the pipes at x = 6 on the wall end up at x = -6 in the place.
        const Builder wall = place.land.child("wall", kForward * kWallAt, {0, 180, 0});
        addWall(wall);
        addCounter(wall.child("hatch"));
    });
}

} // namespace content
