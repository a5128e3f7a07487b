/*
 * Builds a two-legged kiln with one arm and a hanging lantern, and drives it through the Giant
 * component. addCrouch and addReach turn a leg angle or a place for the wrist into joint keys, and
 * the clip builders are written in those terms. animate adds the lights and makes the states. A
 * catch takes two steps: the reach trigger tells Giant that its meal begins, and the eating clip
 * checks at the slam of the door whether to kill. Places on the body count from hip height.
 */
#include "game/enemies/giant.h"

#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/monsters/monster_kit.h"
#include "content/monsters/outdoor_monsters.h"
#include "content/monsters/strides.h"
#include "content/moons/scenery.h"
#include "game/sync/network_parenting.h"

// A brick kiln on wading legs. It looks about with a lantern on a crook, and stokes itself with its one arm.
namespace content {
namespace {
using namespace synth;

constexpr float kHipHeight = 4.6f, kArmBone = 3;
/// In the kiln's space, as the places of the wrist are.
constexpr Vec3 kShoulder{1.85f, 2.3f, 0}, kWristAtRest{2.5f, -2.3f, 1.3f};
constexpr Material kIron = materials::painted(rgb(0x55504e));
constexpr Voicing kAcrossTheValley{.range = 150}, kNearby{.range = 45};

// Eight courses of four bricks. Each course shifts by an eighth of the width, half a brick, so
// every second one lines up; fract wraps the shifted course back into the tile.
Bitmap firebrick() {
    return paint(128, [](Vec2 uv) {
        const Vec2 laid{glm::fract(uv.x + std::floor(uv.y * 8) / 8), uv.y};
        const float soot = 0.6f + 0.5f * mottle(uv, 3, 71);
        if (gridDistance(laid, {4, 8}) < 0.009f) return rgb(0x40342e).shaded(soot);
        return blend(rgb(0xa85a3c), rgb(0xd09a6a), speckle(laid, {4, 8}, 72)).shaded(soot);
    });
}

Bitmap embers() {
    return paint(
        64, [](Vec2 uv) { return blend(rgb(0xffe070), rgb(0xc82808), crackDistance(uv, 5, 73) * 3.5f); });
}

// The second pipe stays near 1.4 times the first (74 / 52, 88 / 62), and whistle is tuned the same
// way. Changing one glide means changing its partner.
Samples foghorn() {
    const Wave pipes = saw(2.2f, {52, 62, 62, 55}) + saw(2.2f, {74, 87, 88, 77}) * 0.7f;
    return pipes.lowPass({200, 700, 600, 180}, 3).distorted(3).fade(0.3f, 0.7f).room(1.8f, 0.4f).level(0.85f);
}

Samples whistle() {
    const Wave pipes = triangle(1.4f, {380, 620, 640, 600}) + triangle(1.4f, {530, 870, 905, 840});
    return (pipes.distorted(3) + noise(1.4f).bandPass(2200)).fade(0.1f, 0.5f).room(1).level(0.75f);
}

Samples footfall() {
    return (thud(0.7f, 42) + metal(0.5f, 110, 7).level(0.25f) + crackle(0.4f, {500, 20}).level(0.12f))
        .room(0.7f)
        .level(0.9f);
}

Samples creak() {
    return growl(1.3f, {28, 55, 34}, 0.5f)
        .bandPass({500, 900, 600}, 7)
        .fade(0.2f, 0.4f)
        .room(0.8f)
        .level(0.5f);
}

Samples draught() {
    return (rumble(3, 170).level(0.7f) + crackle(3, 45, 5).level(0.5f)).looped().level(0.5f);
}

Samples stoking() {
    const Wave flare = noise(1.5f).lowPass({2400, 300}).fade(0.08f, 1.2f).level(0.7f);
    return (metal(1, 130, 3) + thud(0.4f, 55) + flare + crackle(1.5f, {300, 30}).level(0.3f)).level(0.9f);
}

struct Kiln {
    Builder body, door, lantern, shoulder, elbow, wrist, tongs;
    std::vector<JointedLeg> legs;
};

void shapeKiln(Builder body) {
    const Material fire{embers, kWhite, 1.6f, 1};
    body.shape(lathe({{0, -0.6f}, {1.2f, -0.4f}, {1.75f, 0.5f}, {1.7f, 1.9f}, {1, 3}, {0, 3.3f}}, 8) +
                   rod({-0.9f, 2.2f, -0.5f}, {-1.4f, 4.7f, -0.9f}, 0.5f, 5, 0.36f),
               {firebrick, kWhite, 2.2f});
    const Shape arch =
        prism({{-0.8f, 0.2f}, {0.8f, 0.2f}, {0.8f, 1.3f}, {0.4f, 1.8f}, {-0.4f, 1.8f}, {-0.8f, 1.3f}}, 0.5f);
    body.shape(arch.at({0, 0, 1.45f}) + cylinder(0.3f, 0.1f, 5).at({-1.4f, 4.75f, -0.9f}), fire);
    body.shape(box({0.3f, 0.7f, 0.16f}).at({0, 1.2f, 1.58f}).turned({0, 90, 0}).andMirrored() +
                   box({0.9f, 0.5f, 0.16f}).at({0, 1.2f, -1.58f}),
               fire);

    const Shape frame =
        pipe({{0.9f, 0.1f, 1.7f}, {0.9f, 1.35f, 1.7f}, {0.45f, 1.92f, 1.7f}, {0, 1.92f, 1.7f}}, 0.19f, 3);
    const Shape fangs = rod({-0.45f, 1.85f, 1.78f}, {-0.45f, 1.2f, 1.82f}, 0.13f, 3, 0).row(4, {0.3f, 0, 0});
    const Shape hoops = lathe({{1.5f, 0}, {1.7f, 0.3f}}, 8) + lathe({{1.72f, 2}, {1.52f, 2.32f}}, 8);
    // Its last point is where addLantern hangs the lantern, so the two have to change together.
    const Shape crook =
        pipe({{0, 3, 0}, {0, 4.7f, -0.1f}, {0, 5.7f, 0.8f}, {0, 5.7f, 2}, {0, 5.1f, 2.6f}}, 0.17f, 4);
    body.shape(frame.andMirrored() + fangs + hoops + crook + rod({-1.4f, 0, 0}, {1.4f, 0, 0}, 0.45f, 5),
               kIron);
    scenery::smoke(body.child("smoke", {-1.4f, 4.8f, -0.9f}), rgb(0x2c2624, 0.55f), 1.1f);
    body.soundLoop(draught, {.range = 30});
}

Builder addLantern(Builder body) {
    const Builder lantern = body.child("lantern", {0, 5.1f, 2.6f});
    const Shape cage = lathe({{0.85f, -0.55f}, {0.2f, -0.15f}, {0, 0.1f}}, 6) +
                       lathe({{0, -2}, {0.5f, -1.5f}, {0, -1.5f}}, 6) +
                       rod({0.68f, -0.5f, 0}, {0.46f, -1.55f, 0}, 0.06f, 3).ring(6);
    const Shape pupil =
        polygon({{0, -0.62f, 0.6f}, {-0.14f, -1, 0.56f}, {0, -1.42f, 0.45f}, {0.14f, -1, 0.56f}});
    lantern.shape(lathe({{0.42f, -1.5f}, {0.62f, -0.5f}}, 6).tinted(rgb(0xfff0b0)) +
                      (cage + pupil + pupil.insideOut()).tinted(rgb(0x1c1816)),
                  materials::glowing(kWhite));
    return lantern;
}

/// The shaft of light that shows where it looks.
Builder addGaze(Builder lantern, Color color) {
    constexpr float kLength = 17;
    Shape shaft = lathe({{0.45f, 0}, {3.4f, kLength}}, 8);
    // The blend is additive and black adds nothing, so the shaft fades out towards its far end.
    for (Vertex& corner : shaft.corners) corner.color = corner.position.y > 0 ? grey(0) : color;
    // A turn of 112 degrees takes the upright shaft to 22 below level, the tilt of the eye in
    // build; with other values the light would no longer show where it looks.
    return lantern.child("gaze", {0, -1, 0.3f})
        .shape(shaft.turned({112, 0, 0}), {.glow = 1, .blend = Blend::Additive, .twoSided = true});
}

// The ankle comes back under the hip. 2.1 + 2.2 + 0.35 for the toes makes 4.65, so their tips dig
// 0.05 into the ground below a hip at 4.6.
JointedLeg addLeg(Builder body, float side) {
    constexpr Vec3 kKnee{0, -2.1f, -0.7f}, kAnkle{0, -2.2f, 0.7f};
    const Builder hip = body.child("hip", {side * 1.3f, 0, 0}), knee = hip.child("knee", kKnee);
    hip.shape(rod({}, kKnee, 0.5f, 5, 0.22f) + rod(kKnee, kKnee + Vec3{0, 0.2f, -1}, 0.2f, 3, 0), kIron);
    const Shape toes = rod({}, {0, -0.35f, 1.4f}, 0.24f, 3, 0).ring(3).at(kAnkle);
    knee.shape(rod({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.36f, 5).tinted(rgb(0xffb080)) +
                   rod({}, kAnkle, 0.22f, 5, 0.15f) + toes,
               kIron);
    return {hip, knee};
}

Kiln buildKiln(Builder root) {
    const Builder body = root.child("kiln", kUp * kHipHeight);
    shapeKiln(body);
    // The origin lies at the lower edge, so turning about x lets the door fall outwards like a
    // flap.
    const Builder door = body.child("fire door", {0, 0.15f, 1.85f});
    door.shape(box({1.8f, 0.3f, 0.2f}) +
                   rod({-0.6f, 0, 0}, {-0.6f, 1.25f, 0}, 0.15f, 3, 0).row(5, {0.3f, 0, 0}),
               kIron);

    const Vec3 bone = kDown * kArmBone;
    const Builder shoulder = body.child("shoulder", kShoulder), elbow = shoulder.child("elbow", bone);
    // Wrist and tongs are two joints in one spot: in addReach the first undoes the arm's pitch and
    // the second its yaw.
    const Builder wrist = elbow.child("wrist", bone), tongs = wrist.child("tongs");
    shoulder.shape(sphere(0.55f, 5) + rod({}, bone, 0.3f, 4, 0.18f), kIron);
    elbow.shape(sphere(0.32f, 4).tinted(rgb(0xffb080)) + rod({}, bone, 0.2f, 4, 0.13f), kIron);
    const Shape finger =
        rod({}, {0.8f, -0.7f, 0}, 0.13f, 3) + rod({0.8f, -0.65f, 0}, {0.3f, -2, 0}, 0.15f, 3, 0);
    tongs.shape(finger.ring(3).turned({0, -90, 0}), kIron);
    return {body, door, addLantern(body), shoulder, elbow, wrist, tongs, {addLeg(body, -1), addLeg(body, 1)}};
}

/// Moves the wrist through these places, the elbow high like a crane's and the tongs hanging down.
void addReach(Clip& clip, const Kiln& kiln, const Keys<Vec3>& places) {
    // Solves two equal bones. raised is the angle from hanging down to the place, bend the angle
    // between that line and either bone. At rest the way is 4.82 long, so bend is acos(4.82 / 6) =
    // 36.5 degrees, and raised is 17.5: the shoulder turns -54, the elbow 73, the wrist -19. The
    // three add up to 0, which keeps the tongs upright.
    Keys<Vec3> shoulder, elbow, wrist, tongs;
    for (const auto& [time, place] : places) {
        const Vec3 way = place - kShoulder;
        const float yaw = degrees(std::atan2(way.x, way.z)), raised = angleBetween(kDown, way);
        // Beyond 6, the length of both bones, the clamp leaves the arm straight and short of the
        // place; without it acos would give NaN.
        const float bend = degrees(std::acos(clamp01(length(way) / (2 * kArmBone))));
        shoulder.push_back({time, {-raised - bend, yaw, 0}});
        elbow.push_back({time, kRight * (2 * bend)});
        wrist.push_back({time, kRight * (raised - bend)});
        tongs.push_back({time, kUp * -yaw});
    }
    // Angles are what is interpolated, so the wrist meets each place but curves in between.
    clip.turn(kiln.shoulder, shoulder)
        .turn(kiln.elbow, elbow)
        .turn(kiln.wrist, wrist)
        .turn(kiln.tongs, tongs);
}

// The body sinks by about what the legs lose: leg length times the cosine of its slant, less the
// hip height. An angle of 0 gives 4.8 * cos 17 - 4.6, about -0.01, and 66 gives 4.8 * cos 83 -
// 4.6, about -4.
void addCrouch(Clip& clip, const Kiln& kiln, const Keys<float>& angles) {
    constexpr float kLegLength = 4.8f, kFoldAtRest = 17;
    Keys<Vec3> sinking;
    for (const auto& [time, angle] : angles)
        sinking.push_back({time, kUp * (kLegLength * std::cos(radians(kFoldAtRest + angle)) - kHipHeight)});
    clip.offset(kiln.body, sinking);
    for (const JointedLeg& leg : kiln.legs) addFolding(clip, leg, angles);
}

Clip rising(const Kiln& kiln) {
    Clip clip(9.5f);
    addCrouch(clip, kiln, {{0, 66}, {4, 66}, {6, 30}, {6.6f, 38}, {9, 0}});
    addReach(clip, kiln, {{4, {3.4f, 0.4f, 2}}, {9, kWristAtRest}});
    // The climb moves the parent, because addCrouch already writes the body's own offset. It ends
    // at 3.5 s, before the legs unfold from 4 s on.
    return clip.scale(kiln.lantern, {{0, Vec3(0.6f)}, {3, Vec3(1)}})
        .offset(kiln.body->parent(), {{0, kDown * 6.5f}, {3.5f, {}}});
}

Clip standing(const Kiln& kiln, Vec3 lanternSwing) {
    Clip clip = Clip(2.7f).looping();
    addCrouch(clip, kiln, {{0, 0}, {1.35f, 4}, {2.7f, 0}});
    addReach(clip, kiln, {{0, kWristAtRest}});
    // The gaze hangs from the lantern and swings with it, by 65 degrees either way in the look
    // state.
    return clip.turn(kiln.lantern, swaying(clip, 1, lanternSwing));
}

Clip striding(const Kiln& kiln, float length, float swing, float lean, Vec3 wrist) {
    Clip clip = Clip(length).looping();
    const auto stamp = cue(kiln.body, {playSound(footfall, {.range = 90})});
    for (const int side : {0, 1}) {
        addStride(clip, kiln.legs[side], 0.5f * float(side), swing, 24);
        clip.event(length * (0.02f + 0.5f * float(side)), stamp);
    }
    addReach(clip, kiln, swaying(clip, 1, {0, 0.3f, 0.6f}, wrist));
    // The bob only goes down, from 0 to 0.4, as a rise would pull the feet off the ground. The
    // lantern turns back by lean, so that the light keeps its angle in a chase.
    return clip.offset(kiln.body, swaying(clip, 2, kDown * 0.2f, kDown * 0.2f))
        .turn(kiln.body, swaying(clip, 1, {0, 5, 3}, kRight * lean))
        .turn(kiln.lantern, swaying(clip, 2, {7, 0, 0}, kRight * -lean));
}

Clip eating(const Kiln& kiln, Giant& giant, Ref<Object> reach) {
    // The wrist at the fire door, the door's closing, the sound and the death all hang on this one
    // moment.
    constexpr float kDoorSlams = 4.4f;
    Clip clip(5);
    addCrouch(clip, kiln, {{0, 26}, {0.4f, 26}, {1.8f, 0}});
    addReach(clip, kiln,
             {{0.3f, {0.6f, -1, 3}},
              {1.7f, {0.2f, 4.2f, 5.2f}},
              {2.6f, {0, 4.1f, 5}},
              {3.4f, {0, 2, 4.6f}},
              {kDoorSlams, {0, 1.9f, 2.5f}},
              {5, {1.5f, 0, 3.2f}}});
    // The death event is made once, with the clip; at the slam the call asks only about the local
    // player. It holds Refs, not references to locals, as it runs long after this function has
    // returned.
    const Wire devour = call([giant = Ref(giant), death = Ref(kiln.body.event(killPlayer()))] {
        if (giant->holdsLocalPlayer()) death->CallActions();
    });
    return clip
        .turn(kiln.door, {{2.5f, {}}, {3.2f, kRight * 115.0f}, {kDoorSlams, kRight * 115.0f}, {4.6f, {}}})
        .turn(kiln.lantern, {{1.2f, {}}, {1.9f, {0, 0, 20}}, {2.6f, {0, 0, -20}}, {3.4f, {25, 0, 0}}})
        .activity(reach, {{0, false}})
        .event(0.05f, cue(kiln.body, {playSound(creak, kNearby)}))
        .event(2.5f, cue(kiln.body, {playSound(whistle, {.range = 70, .pitch = 0.6f})}))
        .event(kDoorSlams, cue(kiln.body, {playSound(stoking, {.range = 70}), devour}));
}

void animate(Animator& animator, const Kiln& kiln, Giant& giant, Ref<Object> reach) {
    const Builder search = addGaze(kiln.lantern, rgb(0x4a4020)), rage = addGaze(kiln.lantern, rgb(0x70140a));
    rage.hidden();
    // search is on as built and rage hidden. blind puts out the one, and angry also lights the
    // other, so they are not lit together; rise and eat have neither.
    const auto blind = [&](Clip clip) { return clip.activity(search, {{0, false}}); };
    const auto angry = [&](Clip clip) { return blind(std::move(clip)).activity(rage, {{0, true}}); };
    // Without the limit, each quick change of state would sound the horn again.
    const auto warning = [&](Sound sound) {
        return cue(kiln.body, {atMostEvery(6, {playSound(sound, kAcrossTheValley)})});
    };
    constexpr float kFade = 0.35f;

    animator.addState("rise", blind(rising(kiln)).activity(reach, {{0, false}})).then("stand");
    animator.addState("stand", standing(kiln, {3, 0, 2})).onTrigger("idle", kFade).onEnter(warning(foghorn));
    animator.addState("look", standing(kiln, {0, 65, 0}))
        .onTrigger("lookOut", kFade)
        .onEnter(cue(kiln.body, {playSound(creak, kNearby)}));
    animator.addState("walk", striding(kiln, 1.45f, 24, 0, kWristAtRest)).onTrigger("walk", kFade);
    Clip chase = striding(kiln, 1.25f, 28, 12, {1.6f, 0.6f, 4.4f});
    chase.turn(kiln.door, swaying(chase, 2, kRight * 25.0f, kRight * 35.0f));
    animator.addState("chase", angry(chase)).onTrigger("chasePlayer", kFade).onEnter(warning(whistle));
    animator.addState("eat", blind(eating(kiln, giant, reach))).onTrigger("killPlayer", kFade);
}

void build(Builder& root) {
    addMonsterBasics(root, root,
                     {.title = "Giant", .chestHeight = 5.5f, .acceleration = 10, .angularSpeed = 160});
    root.add<NetworkParenting>();
    const Kiln kiln = buildKiln(root.child("figure"));
    addHitBox(root, 1.2f, 7.5f, kUp * 3.9f);

    auto& giant = root.add<Giant>();
    giant.spawnEvent = root.event(onEveryPeer(playSound(foghorn, {.range = 200, .pitch = 0.7f})));
    giant.networkAnimator = addNetworkAnimator(root);
    // Tilted, or it would lose sight of whoever is at its feet.
    giant.giantVeiwPoint = root.child("eye", {0, 8.4f, 0.4f}, {22, 0, 0});
    giant.giantHand = kiln.tongs.child("hand", kDown * 1.55f, {0, 180, 0});
    giant.seeMask = kSightLayers;

    // The catch does not kill: the fire does, if the victim is still in the tongs by then.
    const Builder reach = root.child("reach", {0, 1.4f, 0.6f});
    // Fixed to the root in front of the legs, reach does not bob with the body. animate needs it,
    // since rise and eat switch it off.
    reach.triggerSphere(2.2f);
    reach.add<KillTriger>().killPlayer = root.event(call(giant, &Giant::OnStartEatingPlayer));
    const Builder firebox = kiln.body.child("firebox", {0, 1, 0.6f});
    addGrip(firebox, 0.5f, false);
    firebox->require<SphereCollider>().setRadius(2.6f);

    animate(*giant.networkAnimator->animator, kiln, giant, reach);
}

} // namespace

const Template templates::giant = templateOf<build>("giant");

} // namespace content
