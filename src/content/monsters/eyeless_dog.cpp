/*
 * Builds a four-legged figure with a horn for a head, synthesises its sounds, and ties clips and a
 * kill trigger to the EyelessDog component. buildHound returns the joints, the clip builders layer
 * movement on them (a walk is listening with strides added by moving), and animate makes the clips
 * states of one animator. The root rides above the ground and the figure is lowered by as much, so
 * heights on the root do not count from the ground. Joints, animator and bite must exist before
 * animate is called.
 */
#include "game/enemies/eyeless_dog.h"

#include "content/items/look.h"
#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/monsters/monster_kit.h"
#include "content/monsters/outdoor_monsters.h"
#include "content/monsters/strides.h"
#include "game/sync/network_parenting.h"

// A hound whose head is one flared horn, ear and mouth at once. Its waist is the bellows that blows it, and
// its tail a tuning fork.
namespace content {
namespace {
using namespace synth;

/// The root rides this far above the ground, so that a bump is no wall to a lunge.
constexpr float kClearance = 0.4f;
constexpr float kBackHeight = 1.3f;

// The bitmap is grey so that hide, horn and raw flesh can share it, each through its own tint.
// Cracks go down to 0.62, the skin between them towards 1.
Bitmap wrinkles() {
    return paint(128, [](Vec2 uv) {
        const float crease = blend(0.62f, 1.0f, crackDistance(uv, 9, 81) * 9);
        return grey(crease * (0.72f + 0.35f * mottle(uv, 4, 82)));
    });
}

constexpr Material kHide{wrinkles, rgb(0x565a70), 1.1f}, kHorn = kHide.tinted(rgb(0xe6d2a0)),
                                                         kRaw = kHide.tinted(rgb(0xb03a3c));

Wave brass(float length, const Glide& hertz) {
    return (growl(length, hertz, 0.6f).level(1) + saw(length, hertz).level(0.5f))
        .mouth(Vowel::Oo, Vowel::Ah, 1.5f)
        .level(1)
        .distorted(5);
}

// The two lines stay about 1.41 apart in pitch (156 / 110), a tritone. The chord waits 0.35 s, the
// length of the breath, and so sets in as roaring throws the horn up.
Samples blare() {
    const Wave breath = noise(0.35f).bandPass({400, 1300}, 3).fade(0.25f, 0.05f).level(0.3f);
    const Wave chord = brass(1.1f, {110, 175, 168, 120}) + brass(1.1f, {156, 247, 236, 170}) * 0.6f;
    return (breath + chord.fade(0.03f, 0.4f).level(1).after(0.35f)).room(1).level(0.9f);
}

Samples mutter() {
    return brass(1.9f, {46, 58, 50, 42}).lowPass(520).tremolo(9, 0.6f).fade(0.3f, 0.6f).level(0.6f);
}

Samples wheeze() {
    const auto breath = [](const Glide& hertz) { return noise(0.9f).bandPass(hertz, 6).fade(0.4f, 0.4f); };
    return (breath({420, 760}) + breath({640, 300}).after(1.1f)).wrapped(2.4f).level(0.3f);
}

Samples pawFall() {
    return (thud(0.16f, 85) + crackle(0.1f, 400).level(0.2f)).level(0.45f);
}

Samples skid() {
    const Wave gravel = (noise(1.2f).lowPass({2200, 500}) + crackle(1.2f, {900, 100})).fade(0.1f, 0.6f);
    return (brass(0.45f, {260, 150}).decay(0.45f) + gravel.level(0.5f)).level(0.8f);
}

Samples mauling() {
    const Wave bite = thud(0.2f, 90) + crackle(0.18f, 700, 4).lowPass(2500).level(0.8f);
    return (bite.repeated(7, 0.5f) +
            brass(3.4f, {70, 95, 62, 88, 55}).tremolo(4, 0.7f).fade(0.1f, 0.6f) * 0.4f)
        .level(0.85f);
}

Samples lastNote() {
    return brass(1.8f, {210, 150, 70, 30}).fade(0.02f, 1.2f).level(0.7f);
}

struct Hound {
    Builder figure, trunk, bellows, horn, teeth, tail;
    /// Front left, front right, hind left, hind right.
    std::vector<JointedLeg> legs;
};

// Chest and rump leave a gap from -0.68 to 0.05 along the body. The bellows fill it as a joint of
// their own, so breathing stretches the waist alone.
void shapeTrunk(Builder trunk) {
    const Shape chest = lying(lathe({{0, 0.05f}, {0.44f, 0.1f}, {0.56f, 0.5f}, {0.4f, 0.95f}, {0, 1.1f}}, 7));
    const Shape rump = lying(lathe({{0, -1.35f}, {0.3f, -1.2f}, {0.38f, -0.8f}, {0, -0.68f}}, 7));
    trunk.shape(chest.scaled({0.85f, 1.1f, 1}) + rump, kHide);
    for (int i = 0; i < 4; ++i) {
        const Vec3 foot{0, 0.4f, 0.72f - 0.19f * float(i)};
        const Vec3 tip = foot + Vec3{0, 0.8f - 0.13f * float(i), -0.3f};
        trunk.shape(rod(foot, tip, 0.05f, 5, 0.085f), kHorn);
    }
}

// Even points lie in and odd ones out, which makes the folds. They span 0.44 either way of -0.32,
// from -0.76 to 0.12, and so overlap rump and chest.
Builder addBellows(Builder trunk) {
    std::vector<Vec2> folds;
    for (int i = 0; i <= 8; ++i)
        folds.push_back({(i % 2 ? 0.38f : 0.23f) + 0.01f * float(i), 0.11f * float(i - 4)});
    return trunk.child("bellows", {0, 0, -0.32f})
        .shape(lying(lathe(folds, 7)).faceted(), {wrinkles, kRaw.tint, 1, 0.35f});
}

Builder addHorn(Builder trunk) {
    constexpr int kSides = 9;
    const Builder horn = trunk.child("horn", {0, 0.18f, 0.9f});
    horn.shape(lying(lathe({{0.3f, -0.1f}, {0.19f, 0.3f}}, kSides)), kHide);
    horn.shape(
        lying(lathe({{0.19f, 0.3f}, {0.27f, 0.68f}, {0.46f, 0.98f}, {0.78f, 1.15f}, {0.66f, 1.17f}}, kSides)),
        kHorn);
    horn.shape(lying(rod({0.7f, 1.13f, 0}, {1.02f, 1.08f, 0}, 0.07f, 3, 0).ring(kSides)), kHorn);
    Shape gullet = lathe({{0.66f, 1.17f}, {0.4f, 1.02f}, {0.2f, 0.72f}, {0, 0.6f}}, kSides);
    // This has to happen before lying turns the shape, while depth still runs along y: dark at
    // 0.7, red at the rim, 1.17.
    for (Vertex& corner : gullet.corners)
        corner.color = blend(rgb(0x080204), rgb(0xc0343a), fractionBetween(0.7f, 1.17f, corner.position.y));
    return horn.shape(lying(gullet), {wrinkles, kWhite, 1, 0.7f});
}

// kneeSide is 1 for front legs, whose knees point back, and -1 for hind ones, whose knees point
// forward. Knee and paw offsets cancel along the body, so the paw stands under the hip. Heights
// add up to kBackHeight: 0.58 + 0.64 + 0.08 for the claws = 1.3.
JointedLeg addLeg(Builder trunk, Vec3 place, float kneeSide) {
    const Vec3 joint{place.x * 0.3f, -0.58f, -0.27f * kneeSide}, paw{0, -0.64f, 0.27f * kneeSide};
    const Builder hip = trunk.child("hip", place), knee = hip.child("knee", joint);
    hip.shape(rod(kUp * 0.15f, joint, 0.22f, 4, 0.09f), kHide);
    knee.shape(rod(paw * -0.12f, paw, 0.1f, 4, 0.055f), kHide);
    knee.shape(rod(paw + kUp * 0.05f, paw + Vec3{0.09f, -0.08f, 0.28f}, 0.07f, 3, 0).andMirrored(), kRaw);
    return {hip, knee, kneeSide};
}

Hound buildHound(Builder root) {
    // Takes back the height that build gives the root through baseOffset. With two different
    // values the dog would hover or sink.
    const Builder figure = root.child("figure", kDown * kClearance);
    const Builder trunk = figure.child("trunk", kUp * kBackHeight), horn = addHorn(trunk);
    shapeTrunk(trunk);
    // A joint apart from the horn, so that the teeth can spin in it.
    const Builder teeth = horn.child("teeth", kForward * 1.1f);
    teeth.shape(lying(rod({0.55f, 0, 0}, {0.2f, 0.16f, 0}, 0.065f, 3, 0).ring(9).turned({0, 20, 0})),
                {.tint = rgb(0xfff4dc), .glow = 0.5f});
    const Builder tail = trunk.child("tail", {0, 0.12f, -1.25f}, {-35, 0, 0});
    tail.shape(rod({}, kUp * 0.55f, 0.08f, 4, 0.04f), kHide);
    tail.shape(pipe({{0, 0.52f, 0}, {0.13f, 0.66f, 0}, {0.13f, 1.25f, 0}}, 0.035f, 3).andMirrored(), kHorn);

    Hound hound{figure, trunk, addBellows(trunk), horn, teeth, tail, {}};
    for (const float end : {1.0f, -1.0f})
        for (const float side : {-1.0f, 1.0f})
            hound.legs.push_back(addLeg(trunk, {side * 0.36f, 0, end > 0 ? 0.6f : -0.95f}, end));
    return hound;
}

// The hips hang from the trunk, so it has to sink as the legs fold or the paws would lift. The
// sinking is a straight-line estimate, 0.24 for 14 degrees.
void addCrouch(Clip& clip, const Hound& hound, const Keys<float>& angles) {
    constexpr float kSinkPerDegree = 0.017f;
    Keys<Vec3> sinking;
    for (const auto& [time, angle] : angles) sinking.push_back({time, kDown * (kSinkPerDegree * angle)});
    clip.offset(hound.trunk, sinking);
    for (const JointedLeg& leg : hound.legs) addFolding(clip, leg, angles);
}

/// The horn sweeps from side to side, and the bellows pump.
Clip listening(const Hound& hound, float length, float sweep, int breaths) {
    // The sways are counted per loop and must be whole, or the end would not meet the start.
    Clip clip = Clip(length).looping();
    return clip.turn(hound.horn, swaying(clip, 1, kUp * sweep))
        .turn(hound.tail, swaying(clip, 2, kForward * 9.0f))
        .scale(hound.bellows, swaying(clip, breaths, {0.13f, 0.13f, 0}, Vec3(1)));
}

Clip moving(const Hound& hound, Clip clip, float swing, const std::array<float, 4>& phases) {
    const auto step = cue(hound.trunk, {playSound(pawFall, {.range = 26})});
    for (std::size_t i = 0; i < phases.size(); ++i) addStride(clip, hound.legs[i], phases[i], swing, 20);
    return clip.offset(hound.trunk, swaying(clip, 2, kDown * 0.03f, kDown * (0.003f * swing)))
        .event(0.02f, step)
        .event(clip.length() / 2, step);
}

Clip roaring(const Hound& hound) {
    Clip clip;
    // The tracks turn together at 0.35 s: the body crouches and the bellows fill up to it, then
    // the legs straighten and the horn swings up.
    addCrouch(clip, hound, {{0, 0}, {0.35f, 14}, {0.5f, 0}});
    return clip.turn(hound.horn, {{0, {}}, {0.35f, {22, 0, 0}}, {0.5f, {-38, 0, 0}}, {0.85f, {-30, 0, 0}}})
        .scale(hound.horn, {{0.35f, Vec3(1)}, {0.5f, {1.3f, 1.3f, 1}}})
        .scale(hound.bellows, {{0, Vec3(1)}, {0.35f, {1.7f, 1.7f, 1}}, {0.8f, {0.7f, 0.7f, 1}}})
        .event(0, cue(hound.horn, {playSound(blare, {.range = 90})}));
}

Clip lunging(const Hound& hound) {
    Clip clip;
    for (const JointedLeg& leg : hound.legs) {
        // One formula does for all four: front legs go forward by 80 degrees, hind legs back.
        const Vec3 stretched = kRight * (-80 * leg.kneeSide);
        clip.turn(leg.hip, {{0, {}}, {0.2f, stretched}, {1, stretched}, {1.3f, stretched * 0.6f}});
    }
    return clip.offset(hound.trunk, {{0, {}}, {0.25f, kUp * 0.35f}, {0.6f, kDown * 0.55f}})
        .scale(hound.horn, {{0, Vec3(1)}, {0.2f, {1.35f, 1.35f, 1.1f}}})
        .turn(hound.teeth, {{0, {}}, {1.3f, {0, 0, 720}}})
        .event(0, cue(hound.horn, {playSound(skid, {.range = 40})}));
}

Clip killing(const Hound& hound) {
    Clip clip(4.6f);
    Keys<Vec3> shaking = swaying(clip, 8, {0, 26, 18}, kRight * -18.0f);
    // Overwriting the last key of the sway drops the head at the end. It needs swaying to return
    // at least one key.
    shaking.back().value = kRight * 25.0f;
    addCrouch(clip, hound, {{0, 18}, {0.6f, 6}});
    return clip.turn(hound.horn, shaking)
        .turn(hound.trunk, swaying(clip, 8, kUp * -5.0f))
        .turn(hound.teeth, {{0, {}}, {4, {0, 0, 1440}}})
        .scale(hound.bellows, swaying(clip, 8, {0.3f, 0.3f, 0}, Vec3(1.1f)))
        .event(0, cue(hound.horn, {playSound(mauling, {.range = 45})}));
}

Clip dying(const Hound& hound) {
    Clip clip;
    // The legs fold without addCrouch, because the trunk has its own fall here: 0.85, against the
    // 0.37 that 22 degrees would give.
    for (const JointedLeg& leg : hound.legs) addFolding(clip, leg, {{0, 0}, {0.8f, 22}});
    return clip.offset(hound.trunk, {{0.2f, {}}, {0.8f, kDown * 0.85f}})
        .turn(hound.trunk, {{0.1f, {}}, {0.8f, {0, 0, 82}}})
        .scale(hound.horn, {{0.6f, Vec3(1)}, {1.8f, {0.5f, 0.9f, 1}}})
        .scale(hound.bellows, {{0, Vec3(1.3f)}, {1.8f, {0.6f, 0.6f, 1}}})
        .event(0, cue(hound.horn, {playSound(lastNote, {.range = 45})}));
}

void animate(Animator& animator, const Hound& hound, Ref<Object> bite) {
    const Builder breath = hound.trunk.child("breath");
    breath.soundLoop(wheeze, {.range = 20});

    // No trigger leads here. The bite is off, so nobody is caught by a dog still underground.
    animator
        .addState("dig out", Clip()
                                 .offset(hound.figure, {{0, kDown * 3.0f}, {3, {}}})
                                 .turn(hound.figure, {{1.5f, kRight * -55.0f}, {3, {}}})
                                 .activity(bite, {{0, false}}))
        .then("idle");
    animator.addState("idle", listening(hound, 3.6f, 34, 2)).onTrigger("idle");
    animator.addState("walk", moving(hound, listening(hound, 1.2f, 13, 1), 19, {0, 0.5f, 0.75f, 0.25f}))
        .onTrigger("walk");
    animator.addState("run", moving(hound, listening(hound, 0.5f, 3, 1), 34, {0, 0.12f, 0.5f, 0.62f}))
        .onTrigger("run");
    animator.addState("roar", roaring(hound)).onTrigger("loadRoar");
    animator.addState("lunge", lunging(hound)).onTrigger("slideAtack", 0.05f);
    animator.addState("kill", killing(hound)).onTrigger("killPlayer").then("idle");
    // The wheeze loops on an object of its own whatever the state, so death has to switch it off
    // as well as the bite.
    animator.addState("die", dying(hound).activity(bite, {{0, false}}).activity(breath, {{0, false}}))
        .onTrigger("die");

    // A tremble on a layer apart from the other states, four shakes of the horn in half a second.
    // Its weight starts at 0, so it has no effect until that is raised.
    Clip growl = Clip(0.5f).looping();
    growl.turn(hound.horn, swaying(growl, 4, {0, 0, 4}, kRight * 12.0f))
        .turn(hound.tail, swaying(growl, 5, {0, 0, 12}, kRight * 25.0f))
        .scale(hound.bellows, swaying(growl, 4, {0.1f, 0.1f, 0}, {1.3f, 1.3f, 1}));
    animator.addState("growl", growl, EyelessDog::kGrowlLayer);
    animator.setLayerWeight(EyelessDog::kGrowlLayer, 0);
}

void build(Builder& root) {
    addMonsterBasics(root, root, {.title = "Eyeless dog", .chestHeight = 1.2f}).baseOffset = kClearance;
    root.add<NetworkParenting>();
    const Hound hound = buildHound(root);

    auto& dog = root.add<EyelessDog>();
    dog.spawnEvent = root.event(onEveryPeer(playSound(blare, {.range = 160, .pitch = 0.6f})));
    dog.networkAnimator = addNetworkAnimator(root);
    dog.animator = dog.networkAnimator->animator;
    dog.quietRoar = hound.horn.sound(mutter, {.range = 35});
    dog.walkSpeed = 1.7f;
    dog.runSpeed = 6.2f;
    dog.hearingStrength = 1.2f;
    addMonsterHealth(addHitBox(root, 0.85f, 1.8f, kUp * 0.7f), 10,
                     {onEveryPeer(playSound(lastNote, {.range = 30, .pitch = 2.4f}))},
                     {call(dog, &EyelessDog::OnDeath)});

    // Counted from the raised root, 0.8 is 1.2 above the ground. Hung on the root, the bite does
    // not follow the trunk's leaps.
    const Builder bite = root.child("bite", {0, 0.8f, 1.2f});
    auto& trigger = addKillTrigger<EyelessDogTrigger>(bite, 0.9f, {});
    trigger.eyelessDog = dog;
    // The grip moves with the horn, so killing shakes whatever it holds.
    trigger.takeRagdoll = addGrip(hound.horn.child("grip", kForward * 1.2f, {-90, 0, 0}), 4.3f, true);

    animate(*dog.animator, hound, bite);
}

} // namespace

const Template templates::eyelessDog = templateOf<build>("eyeless dog");

} // namespace content
