/*
 * Builds the bunker spider: its sounds, its model, the clips that move it and the components that
 * let it hunt, bite, die and walk on walls. `buildPillbox` returns the moving parts as a
 * `Pillbox`, which the clip functions turn into motions and `addStates` sorts into two animator
 * layers. The root holds the spider's logic; below it, the body carries the collider and the hit
 * box, and the figure inside carries the model. The network animator is set before `addStates`
 * uses it, and the jaws are made first too, since the death state switches them off.
 */
#include "game/enemies/bunker_spider.h"

#include "content/kit/synth.h"
#include "content/monsters/anatomy.h"
#include "content/monsters/indoor.h"
#include "content/monsters/monster_kit.h"
#include "game/player/interaction.h"
#include "game/player/player_health.h"
#include "game/sync/network_transform.h"

// It wears a concrete pillbox as a hermit crab wears a shell. All that shows of it is a row of eyes in the
// gun slit, two shears below that, and eight grey legs.
namespace content {
namespace {
using namespace synth;

constexpr Material kLeg = skin(rgb(0x6a5a58)), kJoint = skin(rgb(0x6e2620)), kDark = skin(rgb(0x120e0e));
/// Of the ball that walks the walls, whose middle is the body's origin.
constexpr float kRadius = 0.45f;

Samples dragging() {
    // Eight claw falls 0.15 s apart fill the 1.2 s loop, and the grinding swells 3.33 times a
    // second, four times per loop, so both meet their own start at the seam.
    const Wave claw = thud(0.07f, 170) + noise(0.03f).bandPass(1700, 3).decay(0.03f).level(0.6f);
    const Wave grinding = noise(1.2f, 3).bandPass(420, 2).tremolo(3.33f, 0.8f);
    return (claw.repeated(8, 0.15f).level(1) + grinding.level(0.3f)).wrapped(1.2f).level(0.6f);
}

Samples hollowBreath() {
    // A breath of 2.2 s in a loop of 3.4 s leaves 1.2 s of silence between breaths.
    return growl(2.2f, {30, 42, 26}, 0.8f)
        .mouth(Vowel::Oh, Vowel::Oo, 2)
        .fade(0.9f, 0.9f)
        .wrapped(3.4f)
        .level(0.45f);
}

Samples shearsSnap() {
    // The hiss covers the drawing back. The clash comes at 0.16 s, while `striking` is bringing
    // the blades from drawn at 0.12 s to struck at 0.24 s.
    const Wave hiss = noise(0.2f).bandPass({2000, 4500}, 2).fade(0.1f, 0.02f);
    return (hiss.level(0.5f) + (metal(0.25f, 880, 6).level(0.8f) + thud(0.15f, 100)).after(0.16f))
        .level(0.8f);
}

Samples shellCracks() {
    const Wave cry = growl(0.6f, {240, 330, 150}, 0.9f).mouth(Vowel::Eh, Vowel::Oh, 1.6f).decay(0.6f);
    return (cry.level(0.8f) + crackle(0.4f, {500, 30}).level(0.8f) + thud(0.2f, 95)).room(0.4f).level(0.8f);
}

// The parts that the clips move. `walking` and `striking` work out a limb's side from its index,
// and `striking` takes legs 0 and 1 for the front pair, so the order in both lists matters.
struct Pillbox {
    Builder shell, eyes;
    /// Left and right by turns.
    std::vector<Builder> legs, shears;
};

void buildShell(Builder shell) {
    const auto eightSided = [](const std::vector<Vec2>& profile) {
        // Half of the 45 degrees between two corners, which puts the middles of the faces where
        // the corners were. The striped band below needs the same turn to lie flat on the wall.
        return lathe(profile, 8).faceted().turned({0, 22.5f, 0});
    };
    Shape bars;
    // Each bar starts beneath the surface of the roof. The last factors stretch it more sideways
    // than upwards, so it bends outwards.
    for (const Vec3& foot : {Vec3{0.3f, 0.6f, -0.2f}, Vec3{-0.2f, 0.65f, -0.3f}, Vec3{-0.38f, 0.55f, 0.1f}})
        bars += limb({foot, foot * 1.4f, foot * Vec3{2.2f, 1.55f, 1.7f}}, 0.02f, 0.015f, 3);
    // The wall ends at 0.26 and the roof begins at 0.42; the gap is the gun slit. The posts and
    // the dark lining reach from 0.25 to 0.43, overlapping both edges so that no chink is left.
    // Turning the posts by 60 degrees takes the first one away from the front. The stripes lie
    // about 0.009 outside the wall, which keeps them from sinking into it.
    shell
        .shape(eightSided({{0.5f, -0.08f}, {0.66f, 0}, {0.61f, 0.26f}, {0.4f, 0.26f}}) +
                   eightSided({{0.4f, 0.42f}, {0.68f, 0.42f}, {0.62f, 0.56f}, {0.3f, 0.72f}, {0, 0.74f}}) +
                   box({0.2f, 0.18f, 0.2f}).at({0, 0.34f, 0.46f}).ring(3).turned({0, 60, 0}).openTowards(kUp),
               skin(rgb(0x8a9088), textures::concrete))
        .shape(lathe({{0.663f, 0.03f}, {0.642f, 0.14f}}, 8).turned({0, 22.5f, 0}), materials::hazardStripes)
        .shape(eightSided({{0.47f, 0.25f}, {0.47f, 0.43f}}), kDark)
        .shape(bars + eightSided({{0, -0.3f}, {0.36f, -0.24f}, {0.52f, -0.06f}}), kJoint);
}

Builder addLeg(Builder shell, float yaw) {
    // The leg is drawn pointing forward, and the child's yaw aims it. The claw ends 0.33 below the
    // hip, which is itself 0.12 below the origin: together 0.45, or `kRadius`, so the claws touch
    // the ground that the ball rests on.
    const Vec3 knee{0, 0.72f, 0.5f}, ankle{0, 0.2f, 0.92f}, claw{0, 0.12f - kRadius, 0.98f};
    return shell.child("leg", euler(0, yaw, 0) * Vec3{0, -0.12f, 0.45f}, {0, yaw, 0})
        .shape(limb({{}, {0, 0.08f, 0.24f}, knee, ankle}, 0.07f, 0.035f), kLeg)
        .shape(bead(knee, 0.085f) + fang(knee, knee + Vec3{0, 0.24f, -0.04f}, 0.04f) +
                   fang(ankle, claw, 0.055f),
               kJoint);
}

Pillbox buildPillbox(Builder figure) {
    const Builder shell = figure.child("shell");
    buildShell(shell);
    Pillbox pillbox{shell, shell.child("eyes"), {}, {}};
    // Centred on the height of the slit and just outside its dark lining, whose radius is 0.47.
    // Mirroring makes eight eyes of the four.
    const Shape eyes = bead({0.07f, 0.34f, 0.5f}, 0.06f) + bead({0.19f, 0.32f, 0.48f}, 0.04f) +
                       bead({0.27f, 0.37f, 0.44f}, 0.03f) + bead({0.49f, 0.34f, 0.05f}, 0.04f);
    pillbox.eyes.shape(eyes.andMirrored(), materials::redGlow);
    for (const float yaw : {38.0f, -38.0f, 72.0f, -72.0f, 108.0f, -108.0f, 148.0f, -148.0f})
        pillbox.legs.push_back(addLeg(shell, yaw));

    const Vec3 bend{0.14f, 0.02f, 0.32f};
    const Shape blade = limb({{}, bend, {-0.1f, -0.14f, 0.62f}}, 0.09f, 0) +
                        fang(bend * 0.6f, {-0.1f, 0, 0.26f}, 0.035f) +
                        fang(bend, {-0.06f, -0.02f, 0.4f}, 0.035f);
    for (const float side : {1.0f, -1.0f})
        pillbox.shears.push_back(
            shell.child("shear", {0.14f * side, -0.12f, 0.48f}).shape(blade.scaled({side, 1, 1}), kJoint));
    return pillbox;
}

Clip walking(const Pillbox& pillbox) {
    constexpr float kPeriod = 0.4f;
    Clip clip = Clip().looping().turn(pillbox.shell, sway(kPeriod, {0, 2, 2}));
    for (std::size_t i = 0; i < pillbox.legs.size(); ++i) {
        // Whole phases are in step and halves are opposed: legs 0, 3, 4 and 7 move together, and
        // 1, 2, 5 and 6 half a period later. So each leg moves against its neighbours and the one
        // across from it. The side flips the yaw, so that left and right both push the same way.
        const float side = i % 2 ? -1 : 1, phase = 0.5f * float(i / 2 + i % 2);
        clip.turn(pillbox.legs[i], sway(kPeriod, {0, 17 * side, 0}, phase, {-5, 0, 0}, {8, 0, 0}));
    }
    return clip;
}

/// The shell, the front legs and the shears alone, so that the other legs can walk on.
Clip striking(const Pillbox& pillbox, float rearing) {
    const auto strike = [](Vec3 drawn, Vec3 struck) -> Keys<Vec3> {
        // Starts and ends at rest, so the strike can be entered from and left for the waiting pose
        // without a lasting offset.
        return {{0, {}}, {0.12f, drawn}, {0.24f, struck}, {0.55f, {}}};
    };
    Clip clip = Clip().turn(pillbox.shell, strike({-rearing, 0, 0}, {8, 0, 0}));
    // The lift follows the tilt: a rearing of 34 raises the shell by 0.425, one of 18 by 0.225.
    clip.offset(pillbox.shell, strike(kUp * (rearing / 80), kForward * 0.2f));
    for (std::size_t i = 0; i < 2; ++i) {
        const float side = i ? -1 : 1;
        clip.turn(pillbox.shears[i], strike({-15, 50 * side, 0}, {0, -18 * side, 0}));
        clip.turn(pillbox.legs[i], strike({-rearing * 1.4f, 0, 0}, {0, -20 * side, 0}));
    }
    return clip;
}

Clip dying(const Pillbox& pillbox) {
    // The lower rim of the shell goes from -0.08 to -0.41, just above the floor at -0.45. The legs
    // hang on the shell and sink with it, so they are folded separately below.
    Clip clip = Clip().offset(pillbox.shell, {{0, {}}, {0.5f, kDown * 0.33f}});
    clip.turn(pillbox.shell, {{0, {}}, {0.5f, {6, 0, 9}}});
    clip.activity(pillbox.eyes, {{0, true}, {0.4f, false}, {0.55f, true}, {0.9f, false}});
    for (const Builder& leg : pillbox.legs)
        clip.turn(leg, {{0, {}}, {0.4f, {-45, 0, 0}}, {0.7f, {-10, 0, 0}}, {1.3f, {-22, 14, 55}}});
    return clip;
}

void addStates(Animator& animator, const Pillbox& pillbox, Builder body, Builder alive) {
    constexpr int kOverLegs = 1;
    animator.addState("walk", walking(pillbox)).speedFrom("walkSpeed");
    Clip waiting = Clip().looping();
    // The shears get phases 0.5 and 1. Half a period apart with the same amplitude, they turn in
    // opposite directions and so open and close as a pair.
    for (float phase = 0; const Builder& shear : pillbox.shears)
        waiting.turn(shear, sway(1.7f, {0, 10, 0}, phase += 0.5f));
    // This layer lies over the walk and moves only the shears here, so the legs keep walking while
    // the spider waits.
    animator.addState("wait", waiting, kOverLegs);
    const auto snap = cue(body, {playSound(shearsSnap)});
    for (const auto& [name, rearing] : {std::pair{"standingAttack", 34.0f}, {"walkingAttack", 18.0f}})
        animator.addState(name, striking(pillbox, rearing), kOverLegs)
            .onTrigger(name, 0.04f)
            .onEnter(snap)
            .then("wait");
    // Nothing follows this state, so the spider stays down. Hiding `alive`, which is the jaws,
    // ends the breathing and the bite together.
    animator.addState("die", dying(pillbox), kOverLegs)
        .onTrigger("die")
        .onEnter(cue(body, {hide(alive), playSound(shellCracks, {.range = 30, .pitch = 0.6f})}));
}

void addWallWalking(Builder body, Builder figure) {
    auto& rigid = body.add<RigidBody>();
    // The body starts kinematic and the walker disabled, so building the spider does not yet set
    // it climbing. Ordinary gravity is off because the walker has a pull of its own.
    rigid.setKinematic(true);
    rigid.usesGravity = false;
    rigid.freezesRotation = true;
    rigid.drag = 10;

    auto& walker = body.add<Spider>();
    walker.setEnabled(false);
    // A capsule only twice as high as its radius is a ball, so it rests on floor, wall or ceiling
    // alike.
    walker.capsuleCollider = body.add<CapsuleCollider>(kRadius, 2 * kRadius);
    walker.body = figure;
    walker.walkSpeed = walker.runSpeed = 220;
    walker.turnSpeed = 9;
    walker.walkDrag = 0.3f;
    walker.gravityMultiplier = 300;
    walker.gravityOffDistance = 0.05f;
    walker.groundNormalAdjustSpeed = 8;
    walker.forwardNormalAdjustSpeed = 12;
    walker.forwardRayLength = 0.8f;
    walker.downRayLength = 1.5f;
    walker.walkableLayer = layers::kSolid;
    body.onLayer(layers::kEnemy).add<LocalServerNetworkTransform>().lerpSpeed = 0.3f;
}

void buildBunkerSpider(Builder& root) {
    const Builder body = root.child("body", kUp * kRadius), figure = body.child("figure");
    const Pillbox pillbox = buildPillbox(figure);
    addMonsterBasics(root, body,
                     {.title = "Bunker spider", .chestHeight = 0.4f, .speed = 3.4f, .angularSpeed = 260})
        .stoppingDistance = 1.3f;
    addDoorOpener(root, 3);

    auto& spider = root.add<BunkerSpider>();
    spider.followTargetUpdate = 0.3f;
    spider.webPrefabs = {templates::sheetWeb, templates::larderWeb};
    spider.networkAnimator = addNetworkAnimator(figure);
    spider.animator = spider.networkAnimator->animator;
    spider.walkAudioLoop = body.sound(dragging, {.range = 24});
    spider.walkAudioLoop->loop = true;
    const Wire wake = call(spider, &BunkerSpider::CmdWebTrigged);

    // Switched off at first and handed to the spider as its `agroTrigger`; being hurt wakes the
    // spider through the same wire.
    const Builder watch = root.child("watch", kUp).hidden();
    watch.triggerSphere(3);
    watch.extend(watch.add<OnTriggerEnterEvent>(), {wake});
    spider.agroTrigger = watch;

    const Builder jaws = body.child("jaws", {0, 0.2f, 0.1f});
    jaws.soundLoop(hollowBreath, {.range = 10});
    jaws.triggerSphere(1);
    auto& bite = jaws.add<ConstantPlayerDamage>();
    bite.isOnTrigger = true;
    bite.damagePoints = 35;
    bite.secondsFreshRate = 1;
    bite.onDamageEvent = root.event(call(spider, &BunkerSpider::OnAtackPlayer));

    // Five blows of the shovel.
    Health& health =
        addMonsterHealth(addHitBox(body, 0.7f, 1.4f, kUp * 0.25f), 150,
                         {wake, onEveryPeer(playSound(shellCracks))}, {call(spider, &BunkerSpider::OnDeath)});
    // Half of the 150 given above.
    health.criticalDamagePoints = 75;
    health.criticalDamageEvent = root.event(call(spider, &BunkerSpider::OnCriticalHealth));
    addStates(*spider.animator, pillbox, body, jaws);
    addWallWalking(body, figure);
}

} // namespace

constinit const Template templates::bunkerSpider = templateOf<buildBunkerSpider>("bunker spider");

} // namespace content
