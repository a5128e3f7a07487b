/*
 * Builds the inside of the ship from simple shapes. addWalls closes the cross-section with bands
 * along the cabin and a wall at each end; the other functions put the helm at the window, the
 * bunks on the left and the workbench on the right. Walls and openings follow the shared measures
 * of the hull, while the furniture and ribs are fitted to each other by fixed numbers, so moving
 * one means checking its neighbours.
 */
#include "content/ship/hull.h"
#include "content/ship/lights.h"

namespace content {
using namespace hull;
using namespace materials;
namespace {

constexpr Material kWalls = panelled(rgb(0xb3ab96));
constexpr Material kWainscot = panelled(rgb(0x3d666b));
constexpr Material kOverhead = ribbed(rgb(0x77756e));
constexpr int kBays = 6;
constexpr float kBay = 2 * kHalfLength / kBays;

/// A band along the cabin's right side, from one point of its cross-section to the next; it faces inwards.
Shape band(Vec2 from, Vec2 to) {
    // One bay, 2 long, is repeated six times from z = -6 to 6 and mirrored to the left side. The
    // order of the corners decides which way it faces, so `from` and `to` have to run from the
    // middle of the floor outwards, up the wall and back in to the middle of the ceiling. Swapped,
    // the band would face outwards.
    return polygon({{from, 0}, {from, kBay}, {to, kBay}, {to, 0}})
        .at({0, 0, -kHalfLength})
        .row(kBays, {0, 0, kBay})
        .andMirrored();
}

/// The faces that line an opening through an end wall.
Shape lining(float halfWidth, float low, float high, float z) {
    // Without its two ends along z, the slab is a tube; turned inside out, its four faces look
    // into the opening.
    return slab({-halfWidth, low, z}, {halfWidth, high, z + kWall})
        .openTowards(kForward)
        .openTowards(-kForward)
        .insideOut();
}

void addWalls(Builder cabin) {
    constexpr Vec2 kFoot{kHalfWidth, 0}, kRail{kHalfWidth, 1.1f}, kBend{kHalfWidth, kShoulder},
        kTop{kHalfCeiling, kCeiling};
    cabin.solid(band({0, 0}, {1, 0}), grating).solid(band({1, 0}, kFoot), treadPlate);
    cabin.solid(band(kFoot, kRail), kWainscot).solid(band(kRail, kBend), kWalls);
    cabin.solid(band(kBend, kTop), kWalls).solid(band(kTop, {0, kCeiling}), kOverhead);
    // endWall faces -z, which is inwards at this end. The rear wall below needs a half turn for
    // that.
    cabin.solid(
        endWall(kFoot, kBend, kTop, kWindowHalfWidth, kWindowLow, kWindowHigh).at({0, 0, kHalfLength}),
        kWainscot);
    cabin.solid(endWall(kFoot, kBend, kTop, kDoorHalfWidth, 0, kDoorHeight)
                    .turned({0, 180, 0})
                    .at({0, 0, -kHalfLength}),
                kWalls);
    cabin.solid(lining(kDoorHalfWidth, 0, kDoorHeight, -kHalfLength - kWall), hazardStripes);

    const Shape rib = slab({kHalfWidth - 0.1f, 0, -0.09f}, {kHalfWidth, kShoulder, 0.09f}) +
                      beam({kBend, 0}, {kTop, 0}, {0.18f, 0.2f}) +
                      slab({0, kCeiling - 0.12f, -0.09f}, {kHalfCeiling, kCeiling, 0.09f});
    // The space between -2.7 and 0 takes the bunks and the workbench, both centred on -1.35.
    for (const float z : {-5.4f, -2.7f, 0.0f, 4.5f}) cabin.shape(rib.at({0, 0, z}).andMirrored(), darkSteel);
    cabin.shape(rod({2.62f, 2.82f, -kHalfLength}, {2.62f, 2.82f, kHalfLength}, 0.07f), copper);
    cabin.shape(rod({-2.62f, 2.82f, -kHalfLength}, {-2.62f, 2.82f, kHalfLength}, 0.09f), signalRed);
    cabin.shape(rod({2.42f, 3.04f, -kHalfLength}, {2.42f, 3.04f, kHalfLength}, 0.045f).andMirrored(), steel);
    // The line starts where grating and tread plate meet at x = 1, and ends at 4.8, short of the
    // desk at 5.1. Its underside lies on the floor, so that face is left out.
    cabin.shape(slab({1, 0, -kHalfLength}, {1.06f, 0.008f, 4.8f}).openTowards(kDown).andMirrored(),
                safetyYellow);
}

void addHelm(Builder cabin) {
    cabin.shape(lining(kWindowHalfWidth, kWindowLow, kWindowHigh, kHalfLength), darkSteel);
    cabin.shape(
        slab({0.74f, kWindowLow, kHalfLength}, {0.84f, kWindowHigh, kHalfLength + kWall}).andMirrored(),
        darkSteel);
    // endWall leaves the window open, so this fills it through the full thickness of the wall.
    cabin.blocker(slab({-kWindowHalfWidth, kWindowLow, kHalfLength},
                       {kWindowHalfWidth, kWindowHigh, kHalfLength + kWall}));

    // The desk rises towards the window; its middle is left for the lever.
    cabin.solid(prism({{0.2f, 0}, {0, 0.85f}, {0.9f, 1.15f}, {0.9f, 0}}, 5.4f)
                    .turned({0, -90, 0})
                    .at({0, 0, kHalfLength - 0.9f}),
                darkSteel);
    // Lays a shape on the sloping top, with its -z side up. The desk rises 0.3 over 0.9, about
    // 18.4 degrees, and 90 - 18.4 = 71.6. Halfway along, the top is at 1.0, so 1.01 is just above
    // it.
    const auto onDesk = [](const Shape& shape, float x) {
        return shape.turned({71.6f, 0, 0}).at({x, 1.01f, kHalfLength - 0.45f});
    };
    for (const float x : {-2.0f, 1.3f}) {
        cabin.shape(onDesk(box({0.74f, 0.62f, 0.05f}), x), rubber);
        // The housing ends at -0.025, so a screen at -0.03 lies just in front of it.
        cabin.shape(onDesk(plate({0.64f, 0.52f}).at({0, 0, -0.03f}), x),
                    readout(x < 0 ? rgb(0x62e08a) : rgb(0xffb030)));
    }
    const Shape keys = box({0.07f, 0.07f, 0.05f}).at({-0.2f, 0, 0}).row(4, {0.13f, 0, 0});
    for (const float x : {-1.15f, 2.15f}) {
        cabin.shape(onDesk(keys.at({0, 0.2f, 0}), x), amberGlow)
            .shape(onDesk(keys.at({0, 0.05f, 0}), x), steel);
        cabin.shape(
            onDesk(cylinder(0.06f, 0.08f, 6).turned({90, 0, 0}).at({-0.14f, -0.16f, 0}).row(2, {0.27f, 0, 0}),
                   x),
            signalRed);
    }
}

void addBunks(Builder cabin) {
    const Vec3 at{-2.52f, 0, -1.35f};
    const Shape corners = box({0.06f, 2.1f, 0.06f}).at({0.42f, 1.05f, -1.1f}).row(2, {0, 0, 2.2f});
    // One block covers both beds, from the floor up to 1.8.
    cabin.shape(corners.at(at), steel).blocker(box({0.92f, 1.8f, 2.3f}).at(at + kUp * 0.9f));
    for (const float y : {0.45f, 1.5f}) {
        const Vec3 bed = at + kUp * y;
        cabin.shape(box({0.9f, 0.08f, 2.2f}).at(bed), darkSteel);
        // The frame's top is 0.04 above `bed`, and mattress and pillow both start there: 0.12 -
        // 0.08 and 0.11 - 0.07.
        cabin.shape(bevelledBox({0.82f, 0.16f, 1.55f}, 0.05f).at(bed + Vec3{0, 0.12f, -0.28f}),
                    fabric(y < 1 ? rgb(0x9a4a38) : rgb(0x5d7048)));
        cabin.shape(bevelledBox({0.6f, 0.14f, 0.42f}, 0.05f).at(bed + Vec3{0, 0.11f, 0.78f}),
                    fabric(rgb(0xd8d2c0)));
    }
}

void addWorkbench(Builder cabin) {
    const Vec3 at{2.56f, 0, -1.35f};
    cabin.solid(box({0.84f, 0.07f, 2.1f}).at(at + kUp * 0.92f), wood);
    // The cabinet carries one end of the bench and the leg below the other. Both are 0.89 high and
    // reach slightly into the top, which starts at 0.885.
    cabin.solid(box({0.74f, 0.89f, 0.7f}).at(at + Vec3{0.04f, 0.445f, -0.65f}), signalRed);
    cabin.shape(box({0.03f, 0.03f, 0.4f}).at(at + Vec3{-0.34f, 0.25f, -0.65f}).row(3, {0, 0.25f, 0}), steel);
    cabin.prop(box({0.06f, 0.89f, 0.06f}).at(at + Vec3{-0.34f, 0.445f, 0.98f}), darkSteel);

    // A tool board, with spanners in three sizes and a coil of hose.
    cabin.shape(box({0.04f, 0.9f, 1.8f}).at({kHalfWidth - 0.02f, 1.7f, at.z}), wood);
    for (int i = 0; i < 3; ++i) {
        const float size = 0.3f + 0.1f * float(i);
        // The origin is at the ring, with the handle below it, so the lengths of 0.3, 0.4 and 0.5
        // all hang from the same height.
        const Shape spanner =
            box({0.02f, size, 0.04f}).at({0, -size / 2, 0}) + torus(0.045f, 0.03f, 5).turned({0, 0, 90});
        cabin.shape(spanner.at({kHalfWidth - 0.06f, 2, at.z - 0.65f + 0.22f * float(i)}), steel);
    }
    cabin.shape(torus(0.24f, 0.09f, 10).turned({0, 0, 90}).at({kHalfWidth - 0.1f, 1.72f, at.z + 0.45f}),
                safetyYellow);
}

} // namespace

void buildCabin(Builder ship) {
    Builder cabin = ship.child("cabin").surface(surfaces::metal);
    addWalls(cabin);
    addHelm(cabin);
    addBunks(cabin);
    addWorkbench(cabin);
    addCabinLamps(cabin);
}

} // namespace content
