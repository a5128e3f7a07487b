/*
 * Builds the outside of the ship around the cabin: a tube with an end wall at the nose and the
 * rear, then the gear on the roof, the engines, the legs and the porch with its stairs. Parts that
 * come in pairs are drawn on the right and mirrored. endWall is shared with the cabin, which calls
 * it with its own, smaller outline but the same openings, so that door and window line up through
 * both skins.
 */
#include "content/ship/hull.h"

#include "content/kit/baking.h"
#include "content/kit/fixtures.h"

namespace content {
using namespace hull;
using namespace materials;
namespace {

constexpr Material kPlating = panelled(rgb(0xb9b2a0));
constexpr Material kLivery = panelled(rgb(0x2f6b73));
constexpr float kSide = kHalfWidth + kWall, kEnd = kHalfLength + kWall, kKeel = -0.5f;
// This outline stays outside the cabin's, with 2.7 against 2.6 at the shoulder and 2.45 against
// 2.3 at the top, so the two skins don't cut through each other.
constexpr Vec2 kFoot{kSide, kKeel}, kBend{kSide, 2.7f}, kTop{2.45f, kRoof};

Shape alongZ(const Shape& upright) {
    // Turns the y axis onto +z, so the heights of an upright shape become positions along the
    // ship, the negative ones towards the rear.
    return upright.turned({90, 0, 0});
}

void addShell(Builder shell) {
    const Shape tube =
        prism({kFoot, kBend, kTop, {-kTop.x, kTop.y}, {-kBend.x, kBend.y}, {-kFoot.x, kFoot.y}}, 2 * kEnd);
    // The ends stay open, as the end walls with the door and the window close them.
    shell.solid(tube.openTowards(kForward).openTowards(-kForward), kPlating);
    // The foot is at -0.5 and the door starts at 0, so endWall adds a strip below the door. Facing
    // -z is outwards here; the nose wall needs the half turn.
    shell.solid(endWall(kFoot, kBend, kTop, kDoorHalfWidth, 0, kDoorHeight).at({0, 0, -kEnd}), kPlating);
    shell.solid(endWall(kFoot, kBend, kTop, kWindowHalfWidth, kWindowLow, kWindowHigh)
                    .turned({0, 180, 0})
                    .at({0, 0, kEnd}),
                kPlating);
    shell.shape(slab({kSide, 1.7f, -kEnd}, {kSide + 0.03f, 2.3f, kEnd}).andMirrored(), kLivery);

    const Shape rib =
        beam({kSide, kKeel, 0}, {kBend, 0}, {0.16f, 0.3f}) + beam({kBend, 0}, {kTop, 0}, {0.3f, 0.16f});
    shell.shape(rib.at({0, 0, -5.6f}).row(4, {0, 0, 3.7f}).andMirrored(), darkSteel);

    // The nose, below the window, and the brow above it.
    shell.solid(prism({{0, kKeel}, {1.3f, -0.2f}, {1.75f, 0.5f}, {0, kWindowLow - 0.05f}}, 5.6f)
                    .turned({0, -90, 0})
                    .at({0, 0, kEnd}),
                kLivery);
    shell.shape(prism({{0, 2.45f}, {0.7f, 2.55f}, {0, 3.3f}}, 5).turned({0, -90, 0}).at({0, 0, kEnd}),
                kLivery);
    shell.shape(alongZ(cylinder(0.2f, 0.3f, 8)).at({1.9f, 0.3f, kEnd + 1.55f}).andMirrored(), warmGlow);
}

void addRoofGear(Builder shell) {
    shell.prop(bevelledBox({1.6f, 0.6f, 2.2f}, 0.12f).at({-0.8f, kRoof + 0.3f, -1}), ribbed(rgb(0x70757a)));
    shell.shape(rod({1.2f, kRoof, 3.5f}, {1.2f, kRoof + 1, 3.5f}, 0.07f), darkSteel);
    // The profile runs out to the rim at 0.8 and back again on the other side, which gives the
    // dish its thickness.
    const Shape dish = lathe({{0, 0}, {0.45f, 0.08f}, {0.8f, 0.3f}, {0.45f, 0.13f}, {0, 0.06f}}, 10);
    shell.shape(dish.turned({40, 30, 0}).at({1.2f, kRoof + 1, 3.5f}), steel);
    shell.shape(rod({-1.8f, kRoof, 4.6f}, {-1.8f, kRoof + 2.4f, 4.6f}, 0.04f, 4, 0.015f), steel);
    shell.shape(sphere(0.08f, 5).at({-1.8f, kRoof + 2.4f, 4.6f}), redGlow);
}

void addEngines(Builder shell) {
    const Vec3 at{4.35f, 1.2f, -2.2f};
    const Shape pod = lathe({{0.62f, -2.4f}, {0.85f, -1.8f}, {0.85f, 1.2f}, {0.6f, 2.1f}, {0, 2.4f}}, 8);
    shell.solid(alongZ(pod).at(at).andMirrored(), kLivery);
    shell.shape(alongZ(lathe({{0.4f, -2.5f}, {0.68f, -3.1f}, {0.78f, -3.1f}, {0.6f, -2.35f}}, 8))
                    .at(at)
                    .andMirrored(),
                darkSteel);
    // Sits inside the nozzle, whose rim is at -3.1, about 0.5 further back.
    shell.shape(alongZ(cylinder(0.46f, 0.05f, 8)).at(at + Vec3{0, 0, -2.58f}).andMirrored(),
                glowing(rgb(0x7fd8ff)));
    // Keep this on the straight part of the pod, from -1.8 to 1.2, where 0.89 clears its radius of
    // 0.85.
    shell.shape(alongZ(cylinder(0.89f, 0.35f, 8)).at(at + Vec3{0, 0, 0.6f}).andMirrored(), hazardStripes);
    // Reaches from the shell at 3.25 to 3.7, a little way into the pod, whose near side is at
    // about 3.5.
    shell.shape(slab({kSide, 0.9f, -3.6f}, {3.7f, 1.5f, -1.4f}).andMirrored(), darkSteel);
}

void addLegs(Builder shell) {
    // 0.12 is half the height of the pads, so their undersides rest on the ground.
    const Vec3 foot{3.9f, kGround + 0.12f, 0};
    const Shape strut = rod({3, -0.2f, 0}, foot, 0.16f) + rod({1.9f, kKeel, 0}, foot, 0.08f, 4);
    shell.shape(strut.at({0, 0, -5}).row(2, {0, 0, 9.4f}).andMirrored(), steel);
    shell.shape(taperedBox({1.1f, 1.1f}, {0.5f, 0.5f}, 0.24f)
                    .at(foot + Vec3{0, 0, -5})
                    .row(2, {0, 0, 9.4f})
                    .andMirrored(),
                darkSteel);
}

void addPorch(Builder shell) {
    constexpr int kSteps = 6;
    // As wide as the porch, so that whoever steps out of the door at an angle finds the way down too.
    constexpr float kEdge = kSide - 0.05f, kHalfStairs = kEdge, kTread = 0.5f, kRise = -kGround / kSteps;
    shell.solid(slab({-kSide, -0.15f, kPorchEnd}, {kSide, 0, -kEnd}), grating);
    shell.shape(beam({2.6f, -0.15f, kPorchEnd + 0.2f}, {2.6f, kKeel, -kEnd}, {0.14f, 0.14f}).andMirrored(),
                darkSteel);

    // Six steps share the drop of 1.5, each 0.25 down and 0.5 out, so the stairs end at z = -11.6.
    const Vec3 top{0, 0, kPorchEnd}, bottom{0, kGround, kPorchEnd - kSteps * kTread}, side{kHalfStairs, 0, 0};
    shell.shape(box({2 * kHalfStairs, 0.06f, kTread})
                    .at(top + Vec3{0, -kRise * 0.6f, -kTread / 2})
                    .row(kSteps, {0, -kRise, -kTread}),
                treadPlate);
    shell.shape(beam(top + side, bottom + side, {0.08f, 0.3f}).at({0, -0.1f, 0}).andMirrored(), darkSteel);
    // A single ramp for all the steps, so there are no edges to climb. Its surface crosses each
    // tread near the middle.
    shell.blocker(beam(top, bottom, {2 * kHalfStairs, 0.1f}).at({0, -0.05f, 0.02f}));

    for (const float sign : {-1.0f, 1.0f})
        fixtures::railing(shell, {{sign * kEdge, 0, -kEnd - 0.05f},
                                  {sign * kEdge, 0, kPorchEnd + 0.05f},
                                  top + side * sign,
                                  blend(top, bottom, 0.85f) + side * sign});

    shell.shape(box({0.7f, 0.16f, 0.25f}).at({0, 3.05f, -kEnd - 0.12f}), darkSteel);
    shell.shape(box({0.6f, 0.05f, 0.18f}).at({0, 2.95f, -kEnd - 0.13f}), warmGlow);
    // Not baked, since it lights the ground of every moon; and aimed so that it leaves the cabin alone.
    Light& flood = shell.lamp({0, 2.9f, -kEnd - 0.3f}, rgb(0xffd9a0), 12, 1);
    flood.kind = Light::Kind::Spot;
    flood.spotAngle = 120;
    // Points to the rear and 36 degrees down. Half the cone is 60, so its lower edge is at 96,
    // only 6 degrees back past straight down. Over the drop of 2.9 to the porch that is about 0.3,
    // the distance to the end wall.
    flood.object().setLocalRotation(euler(36, 180, 0));
    flood.baked = false;
}

} // namespace

Shape hull::endWall(Vec2 foot, Vec2 shoulder, Vec2 top, float halfWidth, float low, float high) {
    const auto face = [](std::initializer_list<Vec2> corners) {
        std::vector<Vec3> points;
        for (const Vec2& corner : corners) points.emplace_back(corner, 0);
        return polygon(points);
    };
    // The corners run clockwise as seen from -z, which makes the wall face that way; keep this
    // order in each piece. The opening may be at most as wide as the top edge, and the cabin's
    // window, at 2.3, reaches just that.
    Shape wall = face({{halfWidth, foot.y}, {halfWidth, top.y}, top, shoulder, foot}).andMirrored();
    wall += face({{-halfWidth, high}, {-halfWidth, top.y}, {halfWidth, top.y}, {halfWidth, high}});
    // Needed only if the opening starts above the foot. The cabin's door starts at its foot, 0,
    // and gets no such piece.
    if (low > foot.y)
        wall += face({{-halfWidth, foot.y}, {-halfWidth, low}, {halfWidth, low}, {halfWidth, foot.y}});
    return wall;
}

void buildHull(Builder ship) {
    Builder shell = ship.child("hull").surface(surfaces::metal);
    // It takes the light of wherever it is, from above its own shadow.
    bakeAs(shell, BakeRole::ShadowCaster).renderer().probeAnchor = shell.child("open air", kUp * (2 * kRoof));
    addShell(shell);
    addRoofGear(shell);
    addEngines(shell);
    addLegs(shell);
    addPorch(shell);
}

} // namespace content
