/*
 * Builds a walking figure from simple shapes and wires its gaits, sounds and kill trigger to the
 * CoilHead component. buildFrame returns the joints, gait turns them into looping clips, and the
 * component's events pick a clip or stop it. Figure, ring and arc each have their own animator, so
 * the ring can still tilt while the legs are stopped.
 */
#include "game/enemies/coil_head.h"

#include "content/kit/synth.h"
#include "content/monsters/anatomy.h"
#include "content/monsters/indoor.h"
#include "content/monsters/monster_kit.h"

// A piece of switchgear that got up: a stack of insulators on bird's legs, with arms that reach the floor and
// an empty ring of windings for a head. An arc stands in the ring while it moves; a look breaks the circuit.
namespace content {
namespace {
using namespace synth;

constexpr Material kPorcelain = skin(rgb(0xe4e2d4)), kCable = skin(rgb(0x3a3c46)),
                   kWinding = skin(rgb(0xe0803c));
constexpr Material kArc = materials::glowing(rgb(0xa8e4ff));
constexpr float kHipHeight = 1.25f, kRing = 0.29f;

// At 100 Hz, 2.25 s holds 225 whole cycles of the saw, so the loop joins without a click.
Samples liveWire() {
    const Wave hum = saw(2.25f, 100).lowPass(900, 3).tremolo(4, 0.4f);
    return (hum.level(0.6f) + crackle(2.25f, 45).highPass(1800).level(1)).looped().level(0.55f);
}

Samples spikeStep() {
    return (metal(0.1f, 1100, 4).level(0.7f) + thud(0.08f, 150)).room(0.2f).level(0.6f);
}

Samples breakerTrips() {
    const Wave dying = saw(1.1f, {620, 140, 40}).lowPass(1600, 4).decay(1.1f);
    return (thud(0.15f, 110) + metal(1.2f, 410, 7).tremolo(9, 0.7f).level(0.7f) + dying.level(0.5f))
        .room(0.5f)
        .level(0.8f);
}

Samples discharge() {
    const Wave arc = saw(0.8f, 100).level(0.7f) + crackle(0.8f, 900).level(1);
    return (arc.distorted(14).decay(0.8f) + thud(0.3f, 60)).room(0.6f).level(0.9f);
}

struct Frame {
    Builder trunk, ring, arc;
    std::vector<Builder> arms, thighs, shins;
};

// The trunk's six discs widen from 0.12 to 0.29 in radius; a negative growth narrows them instead,
// as at the shoulders, from 0.12 to 0.09.
Shape insulators(int count, float firstRadius, float growth, float pitch) {
    Shape stack;
    for (int i = 0; i < count; ++i) {
        const float radius = firstRadius + growth * float(i);
        stack += lathe({{0, 0.02f}, {radius, 0}, {0, pitch * 0.9f}}, 7).at(kUp * (pitch * float(i)));
    }
    return stack;
}

// Shapes a right arm and mirrors it by scaling x with side, which must be 1 or -1 to keep its
// size. The joint is set apart by 0.36 * side and stays unscaled.
Builder addArm(Builder trunk, float side) {
    const Vec3 elbow{0.2f, -0.62f, -0.12f}, wrist{0.12f, -1.0f, 0.48f}, mirror{side, 1, 1};
    Shape fingers;
    for (const float spread : {-0.13f, 0.0f, 0.13f})
        fingers +=
            limb({wrist, wrist + Vec3{spread, 0.02f, 0.24f}, wrist + Vec3{spread * 1.3f, -0.24f, 0.42f}},
                 0.028f, 0, 3);
    return trunk.child("arm", {0.36f * side, 0.72f, 0.02f})
        .shape(limb({{}, elbow, wrist}, 0.05f, 0.028f).scaled(mirror), kCable)
        .shape((bead(elbow, 0.08f) + insulators(2, 0.12f, -0.03f, 0.08f)).scaled(mirror), kPorcelain)
        .shape(fingers.scaled(mirror), kWinding);
}

// Legs hang from the figure, not the trunk, so a stoop does not drag the hips along. Hock and toe
// are both measured from the knee: 1.25 - 0.45 - 0.8 = 0 puts the toe on the ground.
void addLeg(Frame& frame, Builder figure, float side) {
    const Vec3 knee{0.06f * side, -0.45f, 0.26f}, hock{0, -0.32f, -0.42f}, toe{0, -0.8f, -0.22f};
    const Builder thigh = figure.child("thigh", {0.14f * side, kHipHeight, 0})
                              .shape(rod({}, knee, 0.075f, 4, 0.045f), kCable)
                              .shape(bead(knee, 0.09f), kPorcelain);
    frame.thighs.push_back(thigh);
    frame.shins.push_back(thigh.child("shin", knee)
                              .shape(rod({}, hock, 0.04f, 4), kCable)
                              .shape(bead(hock, 0.06f) + fang(hock, toe, 0.055f), kPorcelain));
}

Frame buildFrame(Builder figure) {
    const Builder trunk = figure.child("trunk", kUp * kHipHeight, {20, 0, 0});
    trunk.shape(insulators(6, 0.12f, 0.034f, 0.115f), kPorcelain)
        .shape(
            limb({{-0.4f, 0.73f, 0}, {0, 0.68f, 0}, {0.4f, 0.73f, 0}}, 0.05f, 0.05f) +
                rod({-0.18f, 0, 0}, {0.18f, 0, 0}, 0.07f, 4) +
                limb({{}, {0, 0.74f, 0}, {0, 0.88f, 0.16f}}, 0.05f, 0.035f) +
                limb({{0.3f, 0.7f, 0}, {0.3f, 0.2f, -0.2f}, {0.1f, 0, 0}}, 0.016f, 0.016f, 3).andMirrored(),
            kCable);

    const Builder ring = trunk.child("ring", {0, 0.86f, 0.16f}, {-12, 0, 9});
    const Vec3 middle{0, kRing * 0.7f, 0.1f};
    const Shape winding = box({0.085f, 0.12f, 0.16f}).at(kUp * kRing);
    ring.shape(winding.ring(13, kForward).at(middle), kWinding)
        .shape(fang(kUp * kRing, kUp * 0.1f, 0.04f).ring(7, kForward).at(middle), kPorcelain)
        .shape(bead(middle, 0.04f), kArc);

    const Builder arc = ring.child("arc", middle);
    arc.shape(limb({{}, {0.06f, 0.1f, 0.03f}, {-0.03f, 0.17f, 0.06f}, {0.04f, 0.42f, 0.12f}}, 0.022f, 0, 3)
                      .ring(3, kForward) +
                  bead({}, 0.09f),
              kArc);
    // Hold makes the angle jump from key to key instead of turning smoothly, which gives the
    // flicker.
    arc.add<Animator>().addState(
        "flicker", Clip().looping().turn(
                       arc, {{0, {}}, {0.06f, {0, 0, 50}}, {0.1f, {0, 0, 200}}, {0.17f, {}}}, Ease::Hold));

    Frame frame{trunk, ring, arc, {}, {}, {}};
    for (const float side : {-1.0f, 1.0f}) {
        frame.arms.push_back(addArm(trunk, side));
        addLeg(frame, figure, side);
    }
    return frame;
}

/// Every moment of it must make a statue worth looking at.
Clip gait(const Frame& frame, float period, float reach, float stoop, float grasp,
          const std::function<void()>& footfall) {
    Clip clip = Clip().looping().turn(frame.trunk, sway(period, {0, reach / 4, 4}, 0, {stoop, 0, 0}));
    for (std::size_t side = 0; side < 2; ++side) {
        // The sides run half a period apart, left first, as buildFrame stores them. Arm and thigh
        // of one side share a phase but turn with opposite signs, so one goes back as the other
        // comes forward.
        const float phase = 0.5f * float(side);
        clip.turn(frame.thighs[side], sway(period, {reach, 0, 0}, phase));
        clip.turn(frame.shins[side], sway(period, {reach / 2, 0, 0}, phase - 0.2f, {reach / 4, 0, 0}));
        // grasp moves the middle of the swing forward: the sprint holds its arms out at 68 degrees
        // and swings them 44 * 0.6 = 26.4 either way.
        clip.turn(frame.arms[side], sway(period, {-reach * 0.6f, 0, 0}, phase, {-grasp, 0, 0}));
        // Steps fall at a quarter and three quarters of the period, so at 0.09 and 0.27 s in the
        // sprint.
        clip.event(period * (phase + 0.25f), footfall);
    }
    return clip;
}

void buildCoilHead(Builder& root) {
    addMonsterBasics(root, root,
                     {.title = "Coil head", .chestHeight = 1.5f, .acceleration = 60, .angularSpeed = 900});
    const Builder figure = root.child("figure");
    const Frame frame = buildFrame(figure);
    addHitBox(root, 0.35f, 2.4f, kUp * 1.2f);
    addDoorOpener(root, 3);

    auto& legs = addNetworkAnimator(figure);
    const auto footfall = cue(root, {playOneOf({spikeStep}, {.range = 28})});
    legs.animator->addState("stalk", gait(frame, 1, 26, 0, 12, footfall)).onTrigger("stalk");
    legs.animator->addState("sprint", gait(frame, 0.36f, 44, 10, 68, footfall)).onTrigger("sprint", 0.05f);

    // No gait turns the ring, so this second animator never fights the legs' one over a joint. The
    // tilt waits 0.9 s and then snaps over in 0.1 s.
    auto& head = frame.ring.add<Animator>();
    head.addState("still");
    head.addState(
            "tilt",
            Clip().turn(frame.ring,
                        {{0, {}}, {0.9f, {}}, {1, {0, 0, -26}}, {2.6f, {0, 0, -26}}, {2.7f, {8, 0, -44}}}))
        .onTrigger("tilt", 0.1f);

    auto& coil = root.add<CoilHead>();
    coil.followTargetUpdate = 0.1f;
    coil.veiwPoint = root.child("eye", kUp * 1.8f);
    coil.layerMask = kSightLayers;
    // These strings must match the names given to onTrigger above, which the compiler cannot
    // check.
    coil.wanderingEvent = root.event(call(legs, &NetworkAnimator::SetTrigger, std::string("stalk")));
    coil.followingEvent = root.event(call(legs, &NetworkAnimator::SetTrigger, std::string("sprint")));

    // It is harmless while it stands.
    const Builder current = root.child("current", kUp * 1.1f);
    // Hum and kill trigger share one object, so hiding it silences and disarms at once.
    current.soundLoop(liveWire, {.range = 16});
    addKillTrigger(current, 0.7f,
                   {call(coil, &CoilHead::CmdOnPlayerKill),
                    runEvent(root.event(onEveryPeer(playSound(discharge, {.range = 40}))))});
    // Disabling the animator holds the pose in mid-stride. What is switched off here must be
    // switched on again in unSpectededEvent, or it would stay off after the first look.
    coil.spectededEvent = root.event(enable(legs.animator, false), hide(current), hide(frame.arc),
                                     trigger(head, "tilt"), playSound(breakerTrips, {.range = 30}));
    coil.unSpectededEvent = root.event(enable(legs.animator), show(current), show(frame.arc));
}

} // namespace

constinit const Template templates::coilHead = templateOf<buildCoilHead>("coil head");

} // namespace content
