/*
 * Puts up two ways into a facility: the works at the end of a trail, and a small concrete
 * stairhead anywhere on the land. Each is modelled in a space of its own, with its front at z 0
 * facing -z, then turned and set on the land as one child. Hall, porch and wing go onto the same
 * body, so their measures must agree with `Works::kHall`. No doors are made: callers get builders
 * that stand where the doors belong.
 */
#include "content/moons/buildings.h"

#include "content/kit/fixtures.h"

namespace content {
namespace {

constexpr float kHalfWidth = Works::kHall.x / 2, kHeight = Works::kHall.y, kDepth = Works::kHall.z;
/// From the end of the trail to the front wall.
constexpr float kForecourt = 6;
constexpr float kFloor = 0.12f;
constexpr Color kLampLight = rgb(0xffd9a0);

void addHall(Builder body, Color walls, Color trim) {
    body.solid(slab({-kHalfWidth, 0, 0}, {kHalfWidth, kHeight, kDepth}), materials::concrete.tinted(walls));
    // The turn sends the outline's x to -z, so each foot stands 1.5 m out from the wall. Copies
    // stand at x 4.6 and 10.5 and mirrored on the other side; the windows and the porch's sign
    // have to fit between them.
    const Shape buttress =
        prism({{0, 0}, {1.5f, 0}, {0.5f, kHeight + 0.6f}, {0, kHeight + 0.6f}}, 1.1f).turned({0, 90, 0});
    body.solid(buttress.at({4.6f, 0, 0}).row(2, {5.9f, 0, 0}).andMirrored(),
               materials::concrete.tinted(walls.shaded(0.8f)));
    body.shape(
        slab({-kHalfWidth - 0.3f, kHeight - 1.3f, -0.3f}, {kHalfWidth + 0.3f, kHeight + 0.2f, kDepth + 0.3f}),
        materials::ribbed(trim));
    body.shape(slab({-kHalfWidth - 0.15f, 0, -0.15f}, {-3, 1.3f, kDepth + 0.15f}).andMirrored(),
               materials::concrete.tinted(walls.shaded(0.55f)));

    body.shape(slab({5.6f, 6.2f, -0.12f}, {9.5f, 8.4f, 0}).andMirrored(), materials::darkSteel);
    // Columns at x 6.2 to 8.9 and rows at y 6.8 and 7.78 stay inside the steel frame. The panes
    // lie 3 cm in front of it so that the two faces don't coincide.
    const Shape panes =
        plate({0.75f, 0.85f}).row(4, {0.9f, 0, 0}).row(2, {0, 0.98f, 0}).at({6.2f, 6.8f, -0.15f});
    body.shape(panes.andMirrored(), materials::glowing(rgb(0xe0a458)));
    body.shape(slab({6.3f, 2.4f, -0.3f}, {8.8f, 4.4f, 0}).andMirrored(), materials::grating);
    body.shape(
        pipe({{-kHalfWidth - 0.8f, 0, 3}, {-kHalfWidth - 0.8f, 8.5f, 3}, {-kHalfWidth, 9.2f, 3}}, 0.45f)
            .row(3, {0, 0, 2.2f}),
        materials::rustedSteel);
}

void addPorch(Builder body, const std::string& name, Color trim) {
    // Fills the forecourt from the end of the trail to the wall. Its top is `kFloor`, the height
    // at which `buildWorks` sets the entrance.
    body.solid(slab({-4, -0.5f, -kForecourt}, {4, kFloor, 0}), materials::concrete);
    body.shape(slab({-2.8f, 0, -0.04f}, {2.8f, 4.2f, 0}), materials::panelled(rgb(0x4a4f55)));
    body.solid(slab({2.8f, 0, -2.6f}, {3.3f, 4.2f, 0}).andMirrored(), materials::panelled(trim));
    body.solid(slab({-3.7f, 4.2f, -3.2f}, {3.7f, 4.8f, 0}), materials::panelled(trim));
    body.shape(slab({2.76f, 0, -2.66f}, {3.34f, 1.5f, -2.2f}).andMirrored() +
                   slab({-3.7f, 4.3f, -3.24f}, {3.7f, 4.7f, -3.2f}),
               materials::hazardStripes);
    body.shape(slab({-1.6f, 4.06f, -2.4f}, {1.6f, 4.2f, -2}), materials::warmGlow);
    body.lamp({0, 3.5f, -2.6f}, kLampLight, 10, 0.6f);

    body.shape(slab({-3.9f, 6.3f, -0.25f}, {3.9f, 8.3f, 0}), materials::rubber);
    fixtures::lettering(body.child("name", {0, 7.3f, -0.3f}), name, {7.2f, 1.5f}, rgb(0xffb030));
}

/// A doorway's hood, with a beacon, for a door that stands at `door`.
Builder fireExitAt(Builder door) {
    door.shape(slab({-1.2f, 3.05f, -0.9f}, {1.2f, 3.2f, 0}), materials::darkSteel);
    door.shape(box({0.5f, 0.25f, 0.25f}).at({0, 3.33f, -0.7f}), materials::greenGlow);
    return door.child("outdoor exit");
}

/// The low wing, with a ladder to the fire exit on its roof.
Builder addWing(Builder body, Color trim) {
    constexpr float kRoof = 4.6f, kFront = -3, kBack = 10, kLeft = kHalfWidth + 0.2f, kRight = kHalfWidth + 8,
                    kLadder = kHalfWidth + 2.2f;
    body.solid(slab({kLeft, 0, kFront}, {kRight, kRoof - 0.3f, kBack}), materials::ribbed(trim));
    // Starts at the hall's wall rather than at `kLeft`, and so bridges the 0.2 m gap that keeps
    // the wing clear of the hall's protruding base.
    body.solid(slab({kHalfWidth, kRoof - 0.3f, kFront - 0.05f}, {kRight + 0.2f, kRoof, kBack + 0.2f}),
               materials::concrete);
    body.shape(slab({kLadder + 1.6f, 0, kFront - 0.08f}, {kRight - 0.7f, 3.2f, kFront}),
               materials::panelled(rgb(0x5c6066)));
    // The front edge stays open from the hall to x 14, because the ladder comes up at x 13.2. From
    // there the railing runs round to the hall's wall at the back.
    fixtures::railing(body, {{kLadder + 0.8f, kRoof, kFront + 0.1f},
                             {kRight, kRoof, kFront + 0.1f},
                             {kRight, kRoof, kBack},
                             {kHalfWidth, kRoof, kBack}});
    fixtures::ladder(body.child("ladder", {kLadder, 0, kFront - 0.2f}), kRoof);
    // The turn of -90 degrees points the door's -z away from the hall, out over the roof.
    return fireExitAt(body.child("roof door", {kHalfWidth, kRoof, 4}, {0, -90, 0}));
}

} // namespace

Landscape::Clearing worksClearing(Vec3 trailEnd) {
    // Lies 10 m beyond the trail's end and 3 m to the side on which the wing stands once the works
    // are turned. A trail that ends at (2, 1.5, -72) gives a disc of radius 22 round (-1, -82) at
    // height 1.5.
    return {{inPlan(trailEnd) + Vec2{-3, -kForecourt - 4}, 22}, trailEnd.y};
}

Works buildWorks(const Terrain& terrain, const std::string& name, Color walls, Color trim) {
    // The half turn makes the front look back along the trail; the hall then reaches away from it,
    // towards the land's -z.
    const Builder body =
        terrain.land()
            .child("works", terrain.landscape().trail.back() - kForward * kForecourt, {0, 180, 0})
            .surface(surfaces::concrete);
    addHall(body, walls, trim);
    addPorch(body, name, trim);
    return {body, body.child("entrance", {0, kFloor, -0.04f}), addWing(body, trim)};
}

Builder buildBunker(const Terrain& terrain, Vec2 place, float heading) {
    const Builder bunker =
        terrain.land().child("bunker", terrain.groundAt(place), {0, heading, 0}).surface(surfaces::concrete);
    // The back slopes down to 0.5 m below the ground at z 6.5, so uneven ground shows no gap. The
    // cheeks run forward on both sides of the step and leave 3 m between them, enough for the hood
    // of `fireExitAt`.
    const Shape stairhead =
        prism({{0, -0.5f}, {0, 3.7f}, {2.2f, 3.7f}, {6.5f, -0.5f}}, 3.8f).turned({0, -90, 0});
    const Shape cheek =
        prism({{0, -0.5f}, {0, 3.7f}, {1.8f, -0.5f}}, 0.4f).turned({0, 90, 0}).at({1.7f, 0, 0});
    bunker.solid(stairhead + cheek.andMirrored() + slab({-1.5f, -0.5f, -2.2f}, {1.5f, kFloor, 0}),
                 materials::concrete);
    bunker.shape(pipe({{1, 3, 1.6f}, {1, 5, 1.6f}, {1, 5.3f, 1.1f}}, 0.22f), materials::rustedSteel);
    return fireExitAt(bunker.child("door", {0, kFloor, 0}));
}

} // namespace content
