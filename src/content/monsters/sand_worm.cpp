/*
 * Builds the sand worm around a single clip of 9 seconds, which is its whole life. The clip first
 * shows boiling sand, then switches on the body, the bite and a crater, steers the head up and
 * over, opens a second crater where it dives, and at the end has the host destroy the object. The
 * helpers add their tracks to that clip or return parts for it, and the animator receives it last.
 * The times share a few constants, so that sound, sand and bite stay together.
 */
#include "game/enemies/sand_worm.h"

#include "content/kit/lighting.h"
#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/monsters/monster_kit.h"
#include "content/monsters/outdoor_monsters.h"
#include "engine/render/particle_system.h"
#include "game/common/markers.h"
#include "game/sync/network_actions.h"

// A living auger of sand melted to black glass. The ground boils, then it screws itself into the sky, its
// drill split open, and bores back in.
namespace content {
namespace {
using namespace synth;

/// Seconds from its spawning. The warning is long enough to walk out of the bite.
constexpr float kBitesAt = 2.2f, kDivesAt = 5.3f, kGoneAt = 9;
constexpr float kBiteRadius = 3.4f, kBoneGap = 2.7f, kThreadWidth = 0.9f;
constexpr Vec3 kDive{0, 0, 19};

// The distance to a crack is 0 on it, which gives full white, and by 1/18 the mottled grey has
// taken over. The cracks therefore show as bright lines.
Bitmap cooledGlass() {
    return paint(128, [](Vec2 uv) {
        return grey(blend(1.0f, 0.5f + 0.3f * mottle(uv, 5, 91), crackDistance(uv, 4, 92) * 18));
    });
}

/// One material in several tints, so that a segment is one draw.
constexpr Material kGlass{.texture = cooledGlass, .metresPerRepeat = 4, .glow = 0.55f, .twoSided = true};
constexpr Material kBlade = kGlass.tinted(rgb(0xfff0d0));

// Lasts exactly until the bite, and its pitch, tremble and loudness rise towards it.
Samples tremor() {
    const Wave boring = saw(kBitesAt, {22, 70}).lowPass({150, 900}, 4).tremolo({6, 24}, 0.7f).level(0.5f);
    return (rumble(kBitesAt, 90).level(1) + boring + crackle(kBitesAt, {40, 900}).level(0.25f))
        .swell({0.5f, 0.7f, 1})
        .fade(0.1f, 0.05f)
        .level(0.9f);
}

Samples upheaval() {
    return (thud(1, 38) + rumble(2.6f, 200, 2).decay(2.6f).level(0.8f) +
            crackle(2.6f, {1500, 60}).level(0.3f))
        .room(1)
        .level(0.95f);
}

// Three seconds from the bite at 2.2 bring it to 5.2, just before the dive at 5.3.
Samples shriek() {
    const Wave drill = growl(3, {180, 420, 380, 140}, 0.8f).mouth(Vowel::Ee, Vowel::Oh, 1.6f).level(1);
    return (drill.tremolo(27, 0.6f).distorted(6) + metal(3, 900, 9).level(0.3f))
        .fade(0.1f, 1)
        .room(1.2f)
        .level(0.8f);
}

/// A screw thread about y, through `turns`, that rises from `from` to `to`; both are (radius, y).
Shape thread(Vec2 from, Vec2 to, float turns, int steps) {
    // A point `out` beyond the core. It drops by half of `out`, so the blade slopes down towards
    // its edge; -0.2 sinks its root into the barrel and leaves no gap.
    const auto point = [&](int step, float out) {
        const float share = float(step) / float(steps);
        const Vec2 on = blend(from, to, share);
        return turnAbout(kUp, 360 * turns * share) * Vec3{on.x + out, on.y - 0.5f * out, 0};
    };
    Shape blade;
    for (int i = 0; i < steps; ++i)
        blade += polygon(
            {point(i, -0.2f), point(i, kThreadWidth), point(i + 1, kThreadWidth), point(i + 1, -0.2f)});
    return blade;
}

// Returns the child and not the bone. The spin goes on the child, so that it does not overwrite
// the head's own keys or the pose of a bone in the chain.
Builder addSegment(Builder bone, float radius) {
    // The barrel is 3.8 long against a gap of 2.7 between bones, so neighbours overlap by 1.1 and
    // a bend does not open the joint.
    Shape barrel = lathe(
        {{0, -2.3f}, {0.8f * radius, -1.5f}, {0.88f * radius, -0.7f}, {radius, 0.9f}, {0.7f * radius, 1.5f}},
        8);
    // The joints are still molten.
    for (Vertex& corner : barrel.corners)
        corner.color = corner.position.y < -1 ? rgb(0xff7a18) : rgb(0x3c3850);
    return bone.child("segment")
        .shape(barrel.faceted(), kGlass)
        .shape(thread({0.87f * radius, -kBoneGap / 2}, {0.87f * radius, kBoneGap / 2}, 1, 10), kBlade);
}

/// A third of the drill, hinged on the rim.
Builder addJaw(Builder drill, float bearing) {
    constexpr float kRim = 2.1f;
    // The hinge is 2.1 from the axis and the tip as far back, so the three tips meet on the axis
    // when shut. Seen from the axis a corner lies at (1.85, 1.05), about 60 degrees aside, so each
    // jaw covers 120 and touches its neighbours.
    constexpr Vec3 kTip{0, 5, -kRim}, kCorner{1.85f, 0, -1.05f}, kBack{0, 0.4f, 0.2f};
    const Builder jaw = drill.child("jaw", turnAbout(kUp, bearing) * kForward * kRim + kUp, kUp * bearing);
    const Shape shell = polygon({kBack, kCorner, kTip}).andMirrored();
    Shape plate = shell;
    for (const float along : {0.1f, 0.3f, 0.5f, 0.7f}) {
        const Vec3 edge = blend(kCorner, kTip, along), ridge = blend(kBack, kTip, along);
        plate += rod(edge, edge + Vec3{-0.2f, 0.1f, -1.1f}, 0.22f, 3, 0).andMirrored() +
                 rod(ridge, ridge + Vec3{0.5f, -0.3f, 0.9f}, 0.3f, 3, 0);
    }
    return jaw.shape(plate, kBlade);
}

// Turned by -90 degrees about x, so that the cone blows upwards. The rate set here is a default
// that the callers replace through the returned system.
ParticleSystem& addSand(Builder place, float radius, ParticleSystem::Between speed, float size) {
    auto& sand = place.child("sand", {}, {-90, 0, 0}).add<ParticleSystem>();
    sand.shape = ParticleSystem::Shape::Cone;
    sand.radius = radius;
    sand.rate = 70;
    sand.speed = speed;
    sand.gravity = 9;
    // Under a gravity of 9, a grain thrown straight up at 13 is back after 2.9 seconds. It lives
    // for 1.9 to 2.6, and so fades before it has fallen all the way.
    sand.lifetime = {speed.max / 7, speed.max / 5};
    sand.size = {size / 2, size};
    sand.startColor = rgb(0xb89468, 0.85f);
    sand.endColor = rgb(0x7c6044, 0.6f);
    sand.material.glow = 0.4f;
    return sand;
}

/// The plume where it passes through the ground.
Builder addCrater(Builder root, Vec3 place) {
    // Starts hidden, and its sound plays when the clip shows it.
    const Builder crater = root.child("crater", place).hidden();
    addSand(crater, 3, {7, 13}, 2.6f).rate = 26;
    crater.sound(upheaval, {.range = 130}).playOnEnable = true;
    return crater;
}

Builder addBite(Builder root) {
    const Builder bite = root.child("bite").hidden();
    auto& mouth = bite.add<SandWormMouth>();
    mouth.sphereCastRadius = kBiteRadius;
    mouth.OnTriggerEvent = root.event(killPlayer());
    const Builder gullet = bite.child("gullet");
    addGrip(gullet, 0.3f, false);
    // Widens the grip from its default to 4.4, one more than the bite, so that a body at the edge
    // of the bite is still within reach. It is gone after 0.3 seconds.
    gullet->require<SphereCollider>().setRadius(kBiteRadius + 1);
    return bite;
}

void addBody(Builder root, Clip& leap) {
    constexpr int kSegments = 8;
    constexpr float kDepth = 9, kSpin = 260;
    // 260 degrees a second for 9 seconds, or six and a half turns. The segments share these keys,
    // so the thread runs on unbroken from one to the next.
    const Keys<Vec3> spinning{{0, {}}, {kGoneAt, kUp * (kSpin * kGoneAt)}};
    const Builder body = root.child("body"), head = body.child("head", kDown * kDepth);
    auto& chain = root.add<SandWormBonesRotation>();
    chain.moveSpeed = 24;
    // The head comes first and the bones follow in order down to the tail.
    chain.bones = {head};
    for (int i = 1; i <= kSegments; ++i) {
        const Builder bone = body.child("bone", kDown * (kDepth + kBoneGap * float(i)));
        // The square keeps the front thick and thins the tail quickly: the radius is 2.33 at the
        // first bone and 0.94 at the eighth.
        leap.turn(addSegment(bone, 2.35f - 0.022f * float(i * i)), spinning, Ease::Linear);
        chain.bones.push_back(bone);
    }

    const Builder drill = addSegment(head, 2.4f);
    drill.shape(lathe({{1.75f, 1.6f}, {0, 1.9f}}, 8), materials::glowing(rgb(0xffb040)));
    leap.turn(drill, spinning, Ease::Linear);
    for (const float bearing : {0.0f, 120.0f, 240.0f})
        leap.turn(addJaw(drill, bearing), {{kBitesAt, kRight * 50.0f},
                                           {2.7f, kRight * 50.0f},
                                           {2.95f, {}},
                                           {3.5f, {}},
                                           {4.1f, kRight * 62.0f},
                                           {4.7f, kRight * 62.0f},
                                           {kDivesAt, {}}});
    // The head waits 9 under the ground and shows its body from 1.6 on. It peaks at 18 when it
    // lies level, has turned right over by 5, and enters the ground at 5.3. The last 45 metres
    // down draw in the tail, which trails 8 gaps of 2.7, or 21.6, behind.
    leap.position(head, {{1.6f, kDown * kDepth},
                         {kBitesAt, kDown * 2.0f},
                         {3, {0, 11, 0.5f}},
                         {3.5f, {0, 16.5f, 4}},
                         {3.9f, {0, 18, 9.5f}},
                         {4.3f, {0, 16.5f, 15}},
                         {4.7f, {0, 11, 18.3f}},
                         {kDivesAt, kDive},
                         {8.5f, kDive + kDown * 45.0f}})
        .rotation(head, {{2.8f, {}}, {3.9f, kRight * 90.0f}, {5, kRight * 180.0f}})
        .activity(body, {{0, false}, {1.6f, true}})
        .event(kBitesAt, cue(head, {playSound(shriek, {.range = 130})}));
    addMonsterScanMark(head.child("scan mark"), "Sand worm");
}

void build(Builder& root) {
    root.add<Identity>();
    lightMover(root, 3);
    Clip leap(kGoneAt);
    addBody(root, leap);

    const Builder boil = root.child("boiling sand");
    // As wide as the bite, so the boiling ground marks where it will strike.
    addSand(boil, kBiteRadius, {2.5f, 5}, 0.7f).rate = 170;
    boil.sound(tremor, {.range = 70}).playOnEnable = true;
    // The sand boils on for 0.4 seconds past the bite, which hides the change to the crater. The
    // second crater has no end of its own and goes with the worm.
    leap.activity(boil, {{0, true}, {kBitesAt + 0.4f, false}})
        .activity(addBite(root), {{0, false}, {kBitesAt, true}})
        .activity(addCrater(root, {}), {{0, false}, {kBitesAt - 0.2f, true}, {6.5f, false}})
        .activity(addCrater(root, kDive), {{0, false}, {kDivesAt - 0.2f, true}});

    // It has no pose to send, so each phone has it ride on its own map.
    const Wire rideOnMap = call([worm = Ref<Object>(root)] {
        // Without a map in the scene the worm keeps the parent it has.
        if (auto* map = worm->runtime().find<mapTag>()) worm->setParent(&map->object());
    });
    const Wire vanish = action<ActionDestroyNetworkGameobject>([&](auto& made) { made.Target = root; });
    // Each phone plays the clip by itself, so the destroying is left to the host, or it would be
    // asked for once per phone.
    leap.event(0, cue(root, {rideOnMap})).event(kGoneAt, cue(root, {ifHost({vanish})}));
    root.add<Animator>().addState("leap", leap);
}

} // namespace

const Template templates::sandWorm = templateOf<build>("sand worm");

} // namespace content
