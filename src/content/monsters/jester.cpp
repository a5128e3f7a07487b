/*
 * Builds the jester out of shapes, synthesized sounds and clips, and a lifeless figure from the
 * same parts. Two animators share the live one: the body's moves the drum, stilts and key, the
 * head's moves the tent and its jaws. The tent hangs on the drum, so the head rides on whatever
 * the body does. `Jester` holds both animators, and its three events set triggers of the head. The
 * toy has to be built first, because the clips, the grip and the glowing parts attach to its
 * pieces.
 */
#include "game/enemies/jester.h"

#include "content/kit/lighting.h"
#include "content/kit/synth.h"
#include "content/monsters/anatomy.h"
#include "content/monsters/indoor.h"
#include "content/monsters/monster_kit.h"

// A fairground toy on three stilts: a grinning drum with a key in its side, under a furled motley tent.
// When the spring is wound, the tent tips forward and turns out to be four jaws.
namespace content {
namespace {
using namespace synth;

constexpr Material kCrimson = skin(rgb(0xb02a36)), kIvory = skin(rgb(0xf0e2bc)), kBrass = skin(rgb(0xe0a83c)),
                   kSoot = skin(rgb(0x241c24)), kGums = skin(rgb(0x8c1420));
// The drum's middle over the feet. The stilts are measured back from it, so that they still reach
// the ground if it changes.
constexpr float kDrumHeight = 1.2f;
/// How far the tent tips forward to hunt.
constexpr float kLunge = 78;

Samples bellStep() {
    return (thud(0.12f, 190) + chime(0.35f, 2350).level(0.35f).after(0.02f) +
            chime(0.3f, 3020).level(0.25f).after(0.07f))
        .level(0.5f);
}

// Its three parts last 6 seconds alike: 24 steps of 0.25 in either melody, counting dashes and
// dots, and 48 clicks 0.125 apart. `wrapped` gets the same 6, as the music box loops this. A
// longer tune needs all four changed.
Samples windingTune() {
    constexpr float kBeat = 0.25f;
    const Wave tune =
        melody("E5 G5 B5 A#5 - G5 F#5 A5 C6 B5 - . E6 D#6 B5 C6 A5 F#5 G5 F5 D#5 E5 - .", kBeat, chime);
    const Wave drone = melody("E3 - - A#3 - - D#3 - - B3 - - C4 - - A3 - - A#3 - - E3 - -", kBeat, pluck);
    const Wave ratchet = metal(0.04f, 1500).repeated(48, kBeat / 2);
    return (tune.level(1) + drone.level(0.6f) + ratchet.level(0.25f))
        .room(0.5f)
        .wrapped(24 * kBeat)
        .level(0.7f);
}

Samples springBreaks() {
    const Wave shriek =
        growl(1.1f, {300, 900, 620}, 0.8f).mouth(Vowel::Ee, Vowel::Ah, 0.9f).fade(0.03f, 0.5f);
    return (metal(0.9f, 240, 3).level(1) + thud(0.3f, 70) + shriek.level(1))
        .distorted(3)
        .room(0.8f)
        .level(0.9f);
}

// Sixteen chimes 0.125 apart fill the 2 seconds of the laugh, and `wrapped` is given that length
// too, because the head's voice loops it.
Samples cackle() {
    const Wave laugh = growl(2, {520, 380, 610, 430, 520}, 0.7f).mouth(Vowel::Ah, Vowel::Eh, 1.1f).tremolo(7);
    return (laugh.level(1) + chime(0.2f, 2350).repeated(16, 0.125f).level(0.3f))
        .distorted(2)
        .wrapped(2)
        .level(0.85f);
}

Samples chewing() {
    const Wave bite = thud(0.2f, 90) + crackle(0.25f, 260).lowPass(2400).decay(0.25f).level(0.9f);
    return bite.distorted(3).level(0.8f);
}

// The parts that clips turn or later shapes hang on. The order of `legs` is the order of their
// footfalls in `stride`.
struct Toy {
    Builder drum, key, tent;
    std::vector<Builder> legs, jaws;
};

// The yaw is worked into the points while the child stays unturned. Its x axis is thus the drum's,
// so that a swing about x in `stride` carries a stilt fore and aft whatever its yaw, and the toes
// point to +z.
Builder addStilt(Builder drum, float yaw) {
    const Quat around = euler(0, yaw, 0);
    // The hip is 0.15 below the drum's middle, at 1.05. The ankle lies 1.2 - 0.12 - 0.15 = 0.93
    // below the hip, which leaves it 0.12 over the ground.
    const Vec3 knee{0, 0.02f, 0.42f}, ankle{0, 0.12f - kDrumHeight + 0.15f, 0.36f};
    const Vec3 foot = around * ankle + kDown * 0.07f;
    return drum.child("stilt", around * Vec3{0, -0.15f, 0.18f})
        .shape(limb({{}, knee, ankle}, 0.055f, 0.018f).turned(around), kIvory)
        .shape(bead(around * knee, 0.09f), kCrimson)
        .shape(limb({foot - kForward * 0.05f, foot + kForward * 0.2f, foot + Vec3{0, 0.15f, 0.26f}}, 0.07f, 0,
                    3),
               kCrimson);
}

/// Hinged at its foot, with its outside towards +z.
Builder addJaw(Builder tent, float yaw) {
    // The points of one half. The hinge stands 0.25 out from the tent's axis and the tip leans
    // 0.25 back, so the four tips meet over the middle when the jaws are shut.
    const Vec3 foot{0, 0, 0.07f}, corner{0.25f, 0, 0}, belly{0, 0.36f, 0.24f}, flank{0.36f, 0.36f, 0.11f},
        tip{0, 1.15f, -0.25f};
    // Used three times: crimson as it is, ivory in the mirror, and both halves inside out as the
    // lining that an open jaw shows.
    const Shape half =
        polygon({foot, corner, flank}) + polygon({foot, flank, belly}) + polygon({belly, flank, tip});
    Shape teeth;
    for (const Vec3& gum : {blend(corner, flank, 0.6f), blend(flank, tip, 0.05f), blend(flank, tip, 0.25f),
                            blend(flank, tip, 0.45f), blend(flank, tip, 0.65f), blend(belly, flank, 0.4f)}) {
        // Drawn in to 0.78 of its x, the root sits inside the jaw's edge. The fang then points
        // towards the tent's axis.
        const Vec3 root{gum.x * 0.78f, gum.y, gum.z};
        teeth += fang(root, blend(root, Vec3{0, gum.y - 0.12f, -0.25f}, 0.62f), 0.04f);
    }
    const Vec3 bell = tip + Vec3{0, 0.02f, 0.26f};
    // Here the object itself is turned, unlike a stilt, so that the same turn about x opens each
    // jaw along its own bearing.
    return tent.child("jaw", euler(0, yaw, 0) * Vec3{0, 0, 0.25f}, {0, yaw, 0})
        .shape(half + limb({tip + kDown * 0.1f, tip + Vec3{0, 0.13f, 0.12f}, bell}, 0.04f, 0.01f, 3),
               kCrimson)
        .shape(half.scaled({-1, 1, 1}) + teeth.andMirrored(), kIvory)
        .shape(half.andMirrored().insideOut(), kGums)
        .shape(bead(bell, 0.06f), kBrass);
}

void paintFace(Builder drum) {
    Shape grin, gap;
    // Seven teeth, 15 degrees apart. The height grows with the square of `i`, from -0.08 in the
    // middle to -0.08 + 0.099 = 0.019 at the ends, which bends the row into a grin.
    for (int i = -3; i <= 3; ++i) {
        const Quat around = euler(0, 15.0f * float(i), 0);
        const float y = -0.08f + 0.011f * float(i * i);
        gap += plate({0.1f, 0.12f}).turned({0, 180, 0}).at({0, y, 0.345f}).turned(around);
        grin += fang({0, y + 0.06f, 0.345f}, {0, y - 0.06f, 0.36f}, 0.04f).turned(around);
    }
    drum.shape(gap, kSoot).shape(grin, kIvory);
}

Toy buildToy(Builder figure) {
    const Builder drum = figure.child("drum", kUp * kDrumHeight);
    drum.shape(lathe({{0, -0.3f}, {0.34f, -0.19f}, {0.34f, 0.22f}, {0, 0.22f}}, 10), skin(rgb(0x4a2a5c)))
        .shape(lathe({{0.33f, 0.17f}, {0.44f, 0.2f}, {0.33f, 0.25f}}, 10), kBrass);
    paintFace(drum);

    Toy toy{drum, drum.child("key", {0.34f, 0, -0.05f}), drum.child("tent", kUp * 0.22f), {}, {}};
    const Shape bow = prism({{0.2f, 0}, {0.24f, 0.25f}, {0.38f, 0.3f}, {0.44f, 0.14f}, {0.32f, 0}}, 0.03f);
    toy.key.shape(rod({}, kRight * 0.3f, 0.03f, 4) + bow.ring(2, kRight), kBrass);
    // The cone points down into the drum and closes the tent from below, where it shows once the
    // tent tips.
    toy.tent.shape(lathe({{0, -0.2f}, {0.36f, 0}}, 8), kCrimson)
        .shape(lathe({{0.36f, 0}, {0, 0.01f}}, 8), kSoot);
    for (const float yaw : {-65.0f, 65.0f, 180.0f}) toy.legs.push_back(addStilt(drum, yaw));
    for (const float yaw : {45.0f, 135.0f, 225.0f, 315.0f}) toy.jaws.push_back(addJaw(toy.tent, yaw));
    return toy;
}

// Kept out of `buildToy`, so that the spent jester has no glow. The eyes go with the drum, the
// light in the throat with the tent.
void addLife(const Toy& toy) {
    const Material ember = materials::glowing(rgb(0xffd84a));
    toy.drum.shape(bead({-0.12f, 0.08f, 0.31f}, 0.07f) + bead({0.12f, 0.09f, 0.32f}, 0.045f), ember);
    toy.tent.shape(bead({0, 0.1f, 0}, 0.13f) + bead({0, 0.05f, 0.2f}, 0.04f).ring(7), ember);
}

// The drum stoops and the stilts lean back by as much, so they stay upright on average. They step
// a third of a period apart: with a period of 0.7 the footfalls come at 0, 0.23 and 0.47.
Clip stride(const Toy& toy, float period, float reach, float stoop, const std::function<void()>& footfall) {
    Clip clip = Clip(period).looping();
    clip.turn(toy.drum, sway(period, {0, 4, 6}, 0, {stoop, 0, 0}));
    clip.offset(toy.drum, sway(period, kUp * 0.04f, 0.25f));
    for (float phase = 0; const Builder& leg : toy.legs) {
        clip.turn(leg, sway(period, {reach, 0, 0}, phase, {-stoop, 0, 0})).event(period * phase, footfall);
        phase += 1 / 3.0f;
    }
    return clip;
}

void addBodyStates(Animator& animator, const Toy& toy, Builder root, Builder bite) {
    // Both cues are made once and shared between states, since a call to `cue` adds an event to
    // the root.
    const auto footfall = cue(root, {playOneOf({bellStep}, {.range = 22})});
    const auto disarm = cue(root, {hide(bite)});
    animator.addState("idle", Clip().looping().turn(toy.drum, sway(3, {0, 0, 9}, 0, {6, 0, 0})))
        .onTrigger("idle")
        .onEnter(disarm);
    // Entering idle or walking hides the bite, and entering the attack shows it. Once shown, it
    // stays until one of those two is entered.
    animator.addState("walking", stride(toy, 0.7f, 26, 5, footfall)).onTrigger("walking").onEnter(disarm);

    // The tune climbs as the spring tightens, so that it tells how much time is left.
    const Builder musicBox = root.child("music box", kUp).hidden();
    // The loop sits on a hidden child, so that the state starts and stops it by showing and hiding
    // that child.
    auto& tune = musicBox.soundLoop(windingTune, {.range = 40});
    const SharedDial pitch = makeDial(1, [&tune](float value) { tune.pitch = value; });
    constexpr float kTime = Jester::kCrankTime;
    Clip cranking = Clip().value(pitch, {{0, 0.8f}, {kTime * 0.7f, 1.1f}, {kTime, 1.9f}}, Ease::Linear);
    // Twenty turns in the first 70 per cent of the time and thirty in the rest, about three and a
    // half times as fast, in step with the bend in the pitch.
    cranking.turn(toy.key, {{0, {}}, {kTime * 0.7f, {7200, 0, 0}}, {kTime, {18000, 0, 0}}}, Ease::Linear);
    cranking.offset(toy.drum, {{0, {}}, {kTime, kDown * 0.1f}});
    animator.addState("cranking", cranking)
        .onTrigger("cranking")
        .onEnter(cue(root, {show(musicBox)}))
        .onExit(cue(root, {hide(musicBox)}));
    animator
        .addState("escape", Clip().offset(toy.drum, {{0, {}}, {0.1f, kUp * 0.25f}, {Jester::kPopTime, {}}}))
        .onTrigger("escape", 0.03f)
        .onEnter(cue(root, {playSound(springBreaks, {.range = 70})}));
    animator.addState("atacking", stride(toy, 0.55f, 42, 8, footfall))
        .onTrigger("atacking", 0.05f)
        .onEnter(cue(root, {show(bite)}));
}

// The tent is held at `lunge` and shaken sideways by `thrash`. The jaws swing by `snap` about
// `gape`: 50 and 17 open them between 33 and 67 degrees, while a `snap` of 0 holds them still.
Clip gnash(const Toy& toy, float period, float gape, float snap, float lunge, float thrash) {
    Clip clip = Clip().looping().turn(toy.tent, sway(period, {0, thrash, 0}, 0.25f, {lunge, 0, 0}));
    for (const Builder& jaw : toy.jaws) clip.turn(jaw, sway(period, {snap, 0, 0}, 0, {gape, 0, 0}));
    return clip;
}

void addHeadStates(Animator& animator, const Toy& toy, Builder root) {
    const Builder voice = root.child("voice", kUp).hidden();
    voice.soundLoop(cackle, {.range = 45});
    animator.addState("shut").onTrigger("shut", 0.8f).onEnter(cue(root, {hide(voice)}));
    // The blend takes the whole cranking time, so the trembling grows as the spring tightens.
    animator.addState("straining", gnash(toy, 0.16f, 5, 4, 0, 3)).onTrigger("straining", Jester::kCrankTime);
    animator.addState("escape", gnash(toy, 1, 66, 0, kLunge, 0)).onTrigger("escape", 0.12f);
    animator.addState("atacking", gnash(toy, 0.6f, 50, 17, kLunge, 9))
        .onTrigger("atacking", 0.05f)
        .onEnter(cue(root, {show(voice)}));
    Clip tearing = gnash(toy, 0.4f, 26, 18, 50, 28);
    // The chewing is heard once in each 0.4 second loop. The cackle stops here, as it was started
    // by the attack.
    animator.addState("tearAppart", tearing.event(0.3f, cue(root, {playOneOf({chewing}, {.range = 30})})))
        .onTrigger("tearAppart")
        .onEnter(cue(root, {hide(voice)}));
}

// The order matters: the door opener looks for the agent that `addMonsterBasics` adds, the events
// need the head's animator, and the body's states need the bite.
void buildJester(Builder& root) {
    addMonsterBasics(root, root, {.title = "Jester", .chestHeight = kDrumHeight});
    const Builder figure = root.child("figure");
    const Toy toy = buildToy(figure);
    addLife(toy);
    addHitBox(root, 0.4f, 2.4f, kUp * 1.2f);
    addDoorOpener(root, 1.5f);

    auto& jester = root.add<Jester>();
    jester.followTargetUpdate = 0.1f;
    jester.viewPoint = root.child("eye", kUp * 1.4f);
    jester.seeMask = kSightLayers;
    jester.bodyAnimator = addNetworkAnimator(figure);
    jester.headAnimator = addNetworkAnimator(toy.tent);
    // The word must match an `onTrigger` in `addHeadStates` letter for letter, as nothing but the
    // text links them.
    const auto headDoes = [&](std::string trigger) -> Event& {
        return root.event(call(*jester.headAnimator, &NetworkAnimator::SetTrigger, trigger));
    };
    jester.startWanderingEvent = headDoes("shut");
    jester.startCrankingEvent = headDoes("straining");
    jester.startAtackEvent = headDoes("escape");

    const Builder bite = root.child("bite", {0, 1.1f, 0.3f}).hidden();
    auto& kill = addKillTrigger<JesterKillTrigger>(bite, 0.8f, {});
    kill.jester = jester;
    // Hung in the tent, so that a victim is shaken along with the head. It is gone, not dropped,
    // 0.4 seconds before the tearing time is up.
    kill.takeRagdoll = addGrip(toy.tent.child("gullet", kUp * 0.75f), Jester::kTearTime - 0.4f, false);
    addBodyStates(*jester.bodyAnimator->animator, toy, root, bite);
    addHeadStates(*jester.headAnimator->animator, toy, root);
}

void buildSpentJester(Builder& root) {
    // The tent is left askew, and with no animator the figure keeps this pose.
    buildToy(root).tent->setLocalRotation(euler(14, 0, 10));
    lightMover(root);
}

} // namespace

constinit const Template templates::jester = templateOf<buildJester>("jester");
constinit const Template templates::spentJester = templateOf<buildSpentJester>("spent jester");

} // namespace content
