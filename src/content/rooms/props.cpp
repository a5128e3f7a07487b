/*
 * Builds the furniture, lamps and fittings that the rooms share. Each prop adds its shapes, lights
 * and obstacles to the `Spot` it is given. Props for a wall have their back at z = 0 and grow
 * towards -z, lamps and girders for the ceiling hang below y = 0, and the rest stand on the floor
 * around the spot. Parts added with `solid` or `obstacle` are meant to block, those added with
 * `shape` are for show. Flat details lie a few millimetres in front of what they decorate, so that
 * the two do not flicker.
 */
#include "content/rooms/props.h"

namespace content::props {
namespace {
using namespace materials;

constexpr Material kHaze{.glow = 1, .blend = Blend::Additive};

/// The dust that a lamp lights up below it.
Shape haze(float topRadius, float baseRadius, float length) {
    constexpr float kDensity = 0.13f;
    Shape shape = lathe({{baseRadius, -length}, {topRadius, 0}}, 8);
    // Fades from `kDensity` at the lamp to nothing at the lower rim. The test on `y` works only
    // while the top is still at zero, so the colours are set before a caller moves the shape.
    for (Vertex& corner : shape.corners) corner.color.a = corner.position.y < 0 ? 0 : kDensity;
    return shape;
}

/// A box with its back on the wall.
Shape mounted(Vec3 size, Vec2 middle = {}) {
    // Moves the box forward by half its depth, so its back is at z = 0; that face is left out.
    // `middle` is the centre on the wall.
    return box(size).openTowards(kForward).at({middle, -size.z / 2});
}

Shape legs(Vec2 spread, float height) {
    // Builds one leg, repeats it along z and mirrors the pair in x. `spread` is measured between
    // the middles of the legs, not their outsides.
    const Shape leg = standing({0.05f, height, 0.05f}, {spread.x / 2, 0, -spread.y / 2}).openTowards(kUp);
    return leg.row(2, kForward * spread.y).andMirrored();
}

} // namespace

Shape standing(Vec3 size, Vec3 foot) {
    // `foot` is the middle of the base. The underside is left open, so it must rest on something
    // or be out of sight.
    return box(size).openTowards(kDown).at(foot + kUp * (size.y / 2));
}

// A flat piece for materials that repeat. Pictures that must fill their square, such as signs and
// dials, use `plate` directly, which keeps `fitted` on.
Shape patch(Vec2 size, Vec3 middle) {
    Shape shape = plate(size).at(middle);
    shape.faces[0].fitted = false;
    return shape;
}

void tubeLamp(const Spot& spot, Color color, float range) {
    // The tube's underside is at -0.17 and the haze begins just above that. The haze is a round
    // cone, pulled out by 2.4 in x and narrowed to 0.6 in z to suit the long tube. The light sits
    // at -0.7, clear of the housing.
    spot.shape(taperedBox({1.5f, 0.34f}, {1.4f, 0.2f}, 0.12f).openTowards(kUp).at({0, -0.06f, 0}), darkSteel)
        .glow(box({1.3f, 0.05f, 0.18f}).openTowards(kUp).at({0, -0.145f, 0}), glowing(color.shaded(1.2f)))
        .glow(haze(0.16f, 0.7f, 1.5f).scaled({1, 1, 0.6f}).scaled({2.4f, 1, 1}).at({0, -0.16f, 0}),
              kHaze.tinted(color))
        .light({0, -0.7f, 0}, color, range, 1.3f);
}

void pendantLamp(const Spot& spot, float drop, float range, Color color) {
    // Everything is measured from the lower edge of the shade, `drop` below the ceiling, and the
    // cord runs back up by the same amount.
    const Spot lamp = spot.at({0, -drop, 0});
    lamp.shape(box({0.03f, drop, 0.03f}).at({0, drop / 2, 0}), rubber)
        .shape(lathe({{0, 0}, {0.42f, 0}, {0.14f, 0.24f}, {0, 0.36f}}, 8), machineGreen)
        .glow(lathe({{0, -0.1f}, {0.28f, 0}}, 8), glowing(color.shaded(1.2f)))
        .glow(haze(0.34f, 1.3f, 2.2f), kHaze.tinted(color))
        .light({0, -0.5f, 0}, color, range, 1.35f);
}

void girder(const Spot& spot, float length) {
    // A web with a flange below it, reaching 0.345 under the ceiling; pillars and beams that meet
    // it depend on that depth. It runs along x.
    const Shape section = box({length, 0.3f, 0.08f}).openTowards(kUp).at({0, -0.15f, 0}) +
                          box({length, 0.05f, 0.3f}).at({0, -0.32f, 0});
    spot.shape(section.openTowards(kRight).openTowards(-kRight), oxideRed);
}

void cagedLamp(const Spot& spot, Color color, float range) {
    spot.shape(mounted({0.36f, 0.24f, 0.05f}) + mounted({0.02f, 0.19f, 0.15f}, {0.06f, 0}).andMirrored(),
               darkSteel)
        .glow(mounted({0.28f, 0.16f, 0.13f}), glowing(color.shaded(1.2f)))
        .light({0, 0, -0.55f}, color, range, 0.9f);
}

void dial(const Spot& spot, float size) {
    // Stands 0.02 off the given spot, so callers pass the surface itself.
    spot.shape(plate(Vec2(size)).at({0, 0, -0.02f}), dialFace);
}

void valve(const Spot& spot) {
    // Modelled lying flat and then turned upright. The stem is 0.22 long, so it pokes through the
    // wheel at 0.2.
    const Shape wheel = torus(0.22f, 0.05f, 8) + box({0.44f, 0.02f, 0.03f}) + box({0.03f, 0.02f, 0.44f});
    spot.shape(wheel.turned({90, 0, 0}).at({0, 0, -0.2f}), signalRed)
        .shape(mounted({0.06f, 0.06f, 0.22f}), steel);
}

void vent(const Spot& spot, Vec2 size) {
    // One slat for each full 0.12 of height. A vent 0.5 high gets 4, and the row starts at -0.18
    // so that it ends at 0.18 and stays centred.
    const int slats = int(size.y / 0.12f);
    spot.shape(mounted({size, 0.06f}), steel)
        .shape(
            patch({size.x - 0.12f, 0.06f}, {0, -0.06f * float(slats - 1), -0.065f}).row(slats, kUp * 0.12f),
            rubber);
}

void fan(const Spot& spot, float radius) {
    // Drawn for a fan of radius 1 and scaled in x and y only, so the blade's depth is the same for
    // all sizes. Its tip stays within the rim.
    const Shape blade =
        polygon({{0, 0, -0.1f}, {-0.3f, 0.85f, -0.05f}, {0.25f, 0.88f, -0.16f}}).scaled({radius, radius, 1});
    // Points the lathe's axis away from the wall: a profile's second number becomes the distance
    // from it.
    const auto upright = [](const Shape& shape) { return shape.turned({-90, 0, 0}); };
    spot.shape(upright(lathe({{radius + 0.12f, 0}, {radius + 0.1f, 0.22f}, {radius, 0.22f}, {radius, 0.02f}},
                             12)),
               darkSteel)
        .shape(upright(lathe({{radius, 0.02f}, {0, 0.02f}}, 12)), painted(rgb(0x0c0d0f)))
        .shape(blade.ring(5, kForward), steel)
        .shape(upright(lathe({{radius * 0.2f, 0.02f}, {0, 0.28f}}, 6)), oxideRed);
}

void voltageSign(const Spot& spot) {
    // The material needs its namespace because this function hides the bare name.
    spot.shape(plate({0.5f, 0.5f}).at({0, 0, -0.02f}), materials::voltageSign);
}

void noticeBoard(const Spot& spot) {
    spot.shape(mounted({1.5f, 1, 0.04f}), darkSteel).shape(patch({1.4f, 0.9f}, {0, 0, -0.045f}), cardboard);
    // A fixed seed, so each board carries the same arrangement.
    Random random(7);
    for (int i = 0; i < 5; ++i) {
        // At 9 degrees a sheet is still only about 0.254 wide, less than the 0.26 between middles,
        // so neighbours at the same depth never overlap.
        const Shape sheet = patch({0.21f, 0.3f}, {}).turned({0, 0, random.real(-9, 9)});
        spot.shape(sheet.at({0.26f * float(i - 2), random.real(-0.24f, 0.24f), -0.052f}),
                   i == 3 ? safetyYellow : enamel);
    }
}

void pipeRun(const Spot& spot, float length) {
    // The turn about z lays the pipe along x, centred on the spot.
    const auto run = [&](float y, float radius, const Material& paint) {
        spot.shape(
            lathe({{radius, -length / 2}, {radius, length / 2}}, 6).turned({0, 0, 90}).at({0, y, -0.16f}),
            paint);
    };
    run(0, 0.13f, oxideRed);
    run(-0.28f, 0.07f, steel);
    run(-0.46f, 0.05f, machineBlue);
    // Keeps brackets less than 3 apart for any length. A run of 7 gets 3 brackets with a gap of
    // 2.33: the first at -2.33, then 0 and 2.33, half a gap in from each end.
    const int brackets = int(length / 3) + 1;
    const float gap = length / float(brackets);
    spot.shape(mounted({0.07f, 0.74f, 0.3f}, {(gap - length) / 2, -0.2f}).row(brackets, kRight * gap),
               darkSteel);
}

void fuseBox(const Spot& spot, float ceiling) {
    // The two conduits run from 1.97, just inside the box's top at 1.975, up to `ceiling`, hence
    // the difference as length and the mean as middle. The ceiling has to be higher than 1.97.
    spot.shape(mounted({0.55f, 0.75f, 0.16f}, {0, 1.6f}), steel)
        .shape(mounted({0.05f, ceiling - 1.97f, 0.05f}, {0.12f, (ceiling + 1.97f) / 2}).andMirrored(),
               darkSteel)
        .shape(mounted({0.05f, 0.22f, 0.22f}, {0.3f, 1.65f}), signalRed)
        .shape(plate({0.3f, 0.3f}).at({0, 1.62f, -0.17f}), materials::voltageSign);
}

void extinguisher(const Spot& spot) {
    spot.shape(patch({0.4f, 0.9f}, {0, 1.25f, -0.012f}), enamel)
        .shape(lathe({{0, 0.9f}, {0.09f, 0.9f}, {0.09f, 1.35f}, {0, 1.46f}}, 6).at({0, 0, -0.11f}), signalRed)
        .shape(box({0.16f, 0.07f, 0.04f}).at({0.03f, 1.48f, -0.11f}), rubber);
}

void switchgear(const Spot& spot, int bays) {
    constexpr float kBay = 0.8f, kDepth = 0.45f;
    spot.solid(mounted({kBay * float(bays), 2.2f, kDepth}, {0, 1.1f}), darkSteel);
    for (int bay = 0; bay < bays; ++bay) {
        // Centres the bays on the spot: four of them lie at -1.2, -0.4, 0.4 and 1.2. `front` is
        // 0.01 ahead of the cabinet, and all details of the bay are measured from it.
        const Spot front = spot.at({kBay * (float(bay) - float(bays - 1) / 2), 0, -kDepth - 0.01f});
        front.shape(patch({0.72f, 1.95f}, {0, 1.15f, 0}), machineGreen)
            .shape(patch({0.5f, 0.04f}, {0, 0.35f, -0.01f}).row(4, kUp * 0.09f), rubber)
            .shape(mounted({0.05f, 0.26f, 0.1f}, {0.2f, bay % 2 ? 1.05f : 1.2f}), signalRed)
            .glow(patch({0.06f, 0.06f}, {-0.22f, 1.4f, -0.01f}).row(3, kRight * 0.12f),
                  bay % 2 ? amberGlow : greenGlow);
        dial(front.at({0, 1.78f, 0}), 0.34f);
    }
}

void shelves(const Spot& spot, int seed) {
    constexpr float kWidth = 2.2f, kDepth = 0.7f, kHeight = 2.6f, kGap = 0.75f;
    // Half the depth plus 0.03, which keeps the frame just off the wall.
    const Spot middle = spot.at({0, 0, -kDepth / 2 - 0.03f});
    middle.solid(legs({kWidth, kDepth}, kHeight), machineBlue)
        .shape(box({kWidth, 0.06f, kDepth}).at({0, 0.2f, 0}).row(4, kUp * kGap), painted(rgb(0xb86a2c)));
    Random random(seed);
    const std::vector<Material> wrappings{cardboard, cardboard, enamel, machineGreen, oxideRed};
    for (int board = 0; board < 4; ++board)
        for (int place = -1; place <= 1; ++place) {
            // Leaves about three places in ten empty. The draws come from one sequence, so adding
            // or removing one changes everything placed after it.
            if (random.chance(0.3f)) continue;
            // The limits keep boxes apart: 0.6 wide and turned by 12 degrees takes up 0.69 of the
            // 0.7 between places, and 0.55 high fits under the next board.
            const Vec3 size{random.real(0.35f, 0.6f), random.real(0.22f, 0.55f), 0.5f};
            middle.at({0.7f * float(place), 0.23f + kGap * float(board), 0}, random.real(-12, 12))
                .shape(standing(size), random.pick(wrappings));
        }
}

void lockers(const Spot& spot, int count, const Material& paint) {
    constexpr float kWidth = 0.5f, kDepth = 0.5f;
    spot.solid(mounted({kWidth * float(count), 2.1f, kDepth}, {0, 1.05f}), darkSteel);
    for (int i = 0; i < count; ++i) {
        // The origin is the door's left edge, not its middle, so turning the spot swings the door
        // on its hinge. The third of every four stands ajar.
        const Spot hinge = spot.at({kWidth * (float(i) - float(count) / 2) + 0.02f, 0, -kDepth - 0.01f},
                                   i % 4 == 2 ? 24 : 0);
        hinge
            .shape(patch({0.46f, 1.9f}, {0.23f, 1.1f, 0}), paint.tinted(paint.tint.shaded(i % 2 ? 0.88f : 1)))
            .shape(patch({0.28f, 0.025f}, {0.23f, 1.72f, -0.006f}).row(3, kUp * 0.07f) +
                       patch({0.04f, 0.16f}, {0.39f, 1.1f, -0.006f}),
                   rubber);
    }
}

void filingCabinets(const Spot& spot, int count) {
    constexpr float kWidth = 0.55f, kDepth = 0.6f;
    // Middle of the leftmost cabinet: -0.55 for three of them.
    const float first = -kWidth * float(count - 1) / 2;
    // Fronts and labels both go through this, so they stay lined up.
    const auto drawers = [&](const Shape& one) {
        return one.row(4, kUp * 0.35f).row(count, kRight * kWidth);
    };
    spot.solid(mounted({kWidth * float(count), 1.5f, kDepth}, {0, 0.75f}), darkSteel)
        .shape(drawers(patch({0.49f, 0.31f}, {first, 0.24f, -kDepth - 0.006f})), painted(rgb(0x8b9078)))
        .shape(drawers(patch({0.16f, 0.04f}, {first, 0.28f, -kDepth - 0.012f})), enamel);
}

void console(const Spot& spot, Color screen) {
    // The profile gives distance from the wall and height; the turn about y points the first of
    // these into the room.
    const Shape desk =
        prism({{0, 0}, {0.75f, 0}, {0.85f, 0.85f}, {0.35f, 1.05f}, {0, 1.05f}}, 1.4f).turned({0, 90, 0});
    // The desk top drops 0.2 over 0.5, a slope of about 22 degrees, so an upright patch is tipped
    // by 68 to lie on it. The place is the slope's middle, raised by 0.01.
    const auto onDesk = [](const Shape& shape) { return shape.turned({68, 0, 0}).at({0, 0.96f, -0.6f}); };
    spot.solid(desk, painted(rgb(0x8a8f88)))
        .shape(mounted({1.3f, 0.7f, 0.35f}, {0, 1.4f}), darkSteel)
        .shape(patch({0.66f, 0.54f}, {-0.24f, 1.4f, -0.355f}) + onDesk(patch({0.7f, 0.26f}, {-0.22f, 0, 0})),
               rubber)
        .glow(plate({0.6f, 0.48f}).at({-0.24f, 1.4f, -0.365f}), readout(screen))
        .glow(onDesk(patch({0.06f, 0.06f}, {0.28f, -0.06f, 0}).row(3, kRight * 0.12f).row(2, kUp * 0.12f)),
              amberGlow);
    dial(spot.at({0.38f, 1.4f, -0.35f}), 0.36f);
}

void crate(const Spot& spot, float size) {
    // Slightly larger than the crate, so the band stands out on the top, front and back.
    const Shape band = standing({0.1f, size + 0.015f, size + 0.03f}, {size * 0.36f, 0, 0});
    spot.solid(standing(Vec3(size)), wood).shape(band.andMirrored(), wood.tinted(rgb(0x6a4c2e)));
}

void drum(const Spot& spot, const Material& paint) {
    spot.solid(lathe({{0.33f, 0}, {0.33f, 0.95f}, {0, 0.95f}}, 8), paint)
        .shape(lathe({{0.345f, 0.28f}, {0.345f, 0.33f}}, 8).row(2, kUp * 0.33f), darkSteel);
}

void bench(const Spot& spot, float length) {
    spot.shape(box({length, 0.06f, 0.4f}).at({0, 0.47f, 0}), wood)
        .shape(standing({0.06f, 0.44f, 0.34f}, {length / 2 - 0.2f, 0, 0}).andMirrored(), darkSteel)
        .obstacle({-length / 2, 0, -0.2f}, {length / 2, 0.5f, 0.2f});
}

void table(const Spot& spot, Vec2 size) {
    // Only the legs are solid. Taking 0.14 off both sizes sets their middles 0.07 in from the
    // edges.
    spot.shape(box({size.x, 0.06f, size.y}).at({0, 0.85f, 0}), enamel)
        .solid(legs(size - 0.14f, 0.84f), darkSteel);
}

void chair(const Spot& spot) {
    // The backrest is at +z, so whoever sits here faces -z.
    spot.solid(legs({0.4f, 0.4f}, 0.48f), darkSteel)
        .shape(box({0.48f, 0.06f, 0.48f}).at({0, 0.5f, 0}) +
                   box({0.46f, 0.55f, 0.05f}).turned({8, 0, 0}).at({0, 0.8f, 0.25f}),
               painted(rgb(0xa8582c)));
}

void tank(const Spot& spot, float radius, float height, const Material& paint) {
    // The dial at 1.7 needs the straight part of the side, which ends 0.5 below the top, so
    // `height` should be 2.4 or more. The upper band sits 0.9 below the top.
    spot.solid(lathe({{radius * 0.8f, 0},
                      {radius, 0.4f},
                      {radius, height - 0.5f},
                      {radius * 0.6f, height - 0.1f},
                      {0, height}}),
               paint)
        .shape(lathe({{radius + 0.02f, 0.6f}, {radius + 0.02f, 0.72f}}).row(2, kUp * (height - 1.5f)),
               darkSteel);
    dial(spot.at({0, 1.7f, -radius + 0.02f}), 0.4f);
}

void pillar(const Spot& spot, float height) {
    // The concrete starts on top of the striped foot, so `height` must be more than 1.1.
    spot.solid(standing({0.7f, height - 1.1f, 0.7f}, kUp * 1.1f).openTowards(kUp), concrete)
        .solid(standing({0.76f, 1.1f, 0.76f}), hazardStripes);
}

void marking(const Spot& spot, Vec2 size, const Material& material) {
    // Turned to face up and lifted by 0.012, so that it does not flicker against the floor.
    spot.shape(patch(size, {}).turned({90, 0, 0}).at({0, 0.012f, 0}), material);
}

// `size` runs between the middles of the strips. Those along x are longer by one width and fill
// the corners, and those along z are shorter by one width, so nothing overlaps: 2.4 gives 2.62 and
// 2.18.
void hazardBorder(const Spot& spot, Vec2 size) {
    constexpr float kWidth = 0.22f;
    for (const float side : {-0.5f, 0.5f}) {
        marking(spot.at({0, 0, side * size.y}), {size.x + kWidth, kWidth}, hazardStripes);
        marking(spot.at({side * size.x, 0, 0}), {kWidth, size.y - kWidth}, hazardStripes);
    }
}

void litter(const Spot& spot, int seed) {
    Random random(seed);
    for (int sheet = 1; sheet <= 5; ++sheet) {
        const Vec2 place = random.inUnitCircle() * 0.9f;
        // Each sheet lies 0.002 higher than the last, so sheets that overlap do not flicker.
        marking(spot.at({place.x, 0.002f * float(sheet), place.y}, random.real(0, 180)), {0.21f, 0.3f},
                enamel.tinted(enamel.tint.shaded(random.real(0.6f, 0.9f))));
    }
}

} // namespace content::props
