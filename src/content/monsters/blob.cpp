/*
 * Builds the blob: a heap of mounds with arms and faces stuck into it, its texture and sounds, and
 * the behaviour around them. Arms and faces go into one list of limbs, from which `heave` makes
 * both the idle and the dance clip, and the dance state switches the humming on and off. A
 * separate child holds the trigger that slows and burns players. The network animator must be in
 * place before the states, which are added through it.
 */
#include "game/enemies/blob.h"

#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/monsters/anatomy.h"
#include "content/monsters/indoor.h"
#include "content/monsters/monster_kit.h"
#include "game/enemies/zones.h"
#include "game/player/player_health.h"

// A spill of furnace slag that never cooled. The shift that it rolled over is still in it, and still
// reaching.
namespace content {
namespace {
using namespace synth;

Bitmap crust() {
    return paint(128, [](Vec2 uv) {
        // Heat is 1 on a crack and falls to 0 at the edge of a band whose width varies with the
        // blotches. The share of red reaches 1 at heat 0.56; that of yellow climbs from 0 at heat
        // 0.6 to 1 at heat 1, which keeps yellow close to the crack.
        const float heat =
            1 - fractionBetween(0, 0.04f + 0.16f * blotches(uv, {3, 3}, 2), crackDistance(uv, 6, 5));
        const Color rock = rgb(0x2e2220).shaded(0.5f + mottle(uv, 8, 3));
        return blend(blend(rock, rgb(0xd8340c), heat * 1.8f), rgb(0xffd060), heat * 2.5f - 1.5f);
    });
}

constexpr Material kSlag{.texture = crust, .metresPerRepeat = 1.3f, .glow = 0.85f};
constexpr Material kAsh{.texture = textures::concrete, .tint = rgb(0x9c8678), .glow = 0.3f};
constexpr Material kMelt = materials::glowing(rgb(0xffa42c));

Samples simmer() {
    Wave pot = rumble(4, 90).level(0.6f) + crackle(4, 22).lowPass(3000).level(0.5f);
    // Later bubbles start higher: 74 at the first, 134 at the last. The last one ends at 3.34 s
    // and the moan at 3.2 s, both within the four seconds of the bed.
    for (const float at : {0.2f, 0.9f, 1.25f, 2.1f, 2.5f, 3.2f})
        pot.add(sine(0.14f, {70 + 20 * at, 260}).fade(0.02f, 0.04f).level(0.7f), at);
    const Wave moan = growl(2.4f, {105, 122, 88}, 0.3f).mouth(Vowel::Oo, Vowel::Oh, 1.4f).fade(0.9f, 1);
    return pot.add(moan.level(0.45f), 0.8f).looped().level(0.6f);
}

Wave drownedVoice(float length, float hertz) {
    return growl(length, hertz, 0.2f).mouth(Vowel::Oo, Vowel::Ah, 1.3f).fade(0.05f, 0.15f);
}

Samples hummingAlong() {
    // Eight steps of 0.4 s, the rest included, make the 3.2 s of the loop. That is also four
    // swings of the 0.8 s dance.
    return melody("A2 C3 E3 C3 G2 B2 D3 -", 0.4f, drownedVoice).tremolo(11, 0.5f).wrapped(3.2f).level(0.55f);
}

Samples searing() {
    return (noise(0.6f).highPass(2600).level(0.7f) + crackle(0.6f, 300).level(1)).decay(0.6f).level(0.7f);
}

Shape mound(float radius, float height, int sides) {
    return lathe({{radius, 0}, {radius * 0.92f, height * 0.3f}, {radius * 0.55f, height * 0.8f}, {0, height}},
                 sides);
}

Builder addArm(Builder heap, Vec3 shoulder, Vec3 angles, float size) {
    const Vec3 wrist{0, 0.78f, 0.12f}, palm = wrist + Vec3{0, 0.12f, 0.04f};
    Shape arm = limb({{}, {0, 0.42f, -0.08f}, wrist}, 0.085f, 0.035f, 5) + beam(wrist, palm, {0.12f, 0.04f});
    for (const float spread : {-0.13f, -0.045f, 0.045f, 0.13f}) {
        // The outer fingers are shorter: 0.13 - 0.13 * 0.4 gives 0.078, against 0.112 for the
        // inner ones.
        const Vec3 knuckle = palm + Vec3{spread * 0.8f, 0.13f - std::abs(spread) * 0.4f, 0.02f};
        arm += rod(palm + kRight * (spread * 0.35f), knuckle, 0.017f, 3) +
               fang(knuckle, knuckle + Vec3{spread * 0.2f, 0.05f, 0.11f}, 0.017f);
    }
    // Scaling comes before placing, about the shoulder at the arm's origin, so an arm of any size
    // still turns at its root.
    return heap.child("arm", shoulder, angles).shape(arm.scaled(Vec3(size)), kAsh);
}

Builder addFace(Builder heap, Vec3 neck, Vec3 angles) {
    const Shape skull =
        lathe({{0.09f, -0.1f}, {0.12f, 0.08f}, {0.175f, 0.3f}, {0.13f, 0.42f}, {0, 0.46f}}, 7);
    // Modelled on one side only and mirrored below. The mouth lies on the middle line and is added
    // after the mirroring, so it is not doubled.
    const Shape eye = bead({}, 0.045f).scaled({1, 1.3f, 0.7f}).turned({0, 0, 20}).at({0.068f, 0.29f, 0.145f});
    const Shape wail = bead({}, 0.055f).scaled({1, 2.2f, 0.9f}).at({0, 0.11f, 0.115f});
    return heap.child("face", neck, angles).shape(skull, kAsh).shape(eye.andMirrored() + wail, kMelt);
}

/// In a dance all the limbs keep the same beat.
Clip heave(Builder heap, const std::vector<Builder>& limbs, float period, float squash, Vec3 wave,
           float lag) {
    // Height and width swing against each other around 1, which roughly keeps the volume: at a
    // squash of 0.22 the heap is 1.22 high when it is 0.89 wide and deep.
    Clip clip = Clip().looping().scale(heap, sway(period, {-squash / 2, squash, -squash / 2}, 0, Vec3(1)));
    // The phase grows before it is used, so a lag of 0.37 gives the limbs 0.37, 0.74, 1.11 and so
    // on, in list order.
    for (float phase = 0; const Builder& part : limbs) clip.turn(part, sway(period, wave, phase += lag));
    return clip;
}

void buildBlob(Builder& root) {
    constexpr float kCreep = 1.1f, kRadius = 0.85f;
    addMonsterBasics(root, root, {.title = "Blob", .chestHeight = 0.8f, .speed = kCreep, .angularSpeed = 90});
    addDoorOpener(root, 5);
    addHitBox(root, 0.5f, 1, kUp * 0.5f);
    root.soundLoop(simmer, {.range = 16});

    const Builder heap = root.child("heap", kUp * 0.01f);
    // The glowing rims share the centres of the first three mounds and reach 0.07 to 0.08 further
    // out, so they show as a seam around the foot. The mound at the back has none.
    heap.shape(mound(0.8f, 0.85f, 9).at({0, 0, -0.1f}) + mound(0.5f, 0.4f, 7).at({0.55f, 0, 0.35f}) +
                   mound(0.55f, 0.3f, 7).at({-0.45f, 0, 0.5f}) + mound(0.6f, 0.45f, 7).at({-0.3f, 0, -0.75f}),
               kSlag)
        .shape(lathe({{0.88f, 0}, {0.7f, 0.05f}}, 9).at({0, 0, -0.1f}) +
                   lathe({{0.57f, 0}, {0.4f, 0.04f}}, 7).at({0.55f, 0, 0.35f}) +
                   lathe({{0.62f, 0}, {0.45f, 0.04f}}, 7).at({-0.45f, 0, 0.5f}),
               kMelt);
    const std::vector limbs{addArm(heap, {0.4f, 0.5f, 0.1f}, {28, 10, -22}, 1.15f),
                            addArm(heap, {-0.42f, 0.2f, 0.5f}, {58, -12, 10}, 1),
                            addArm(heap, {-0.35f, 0.55f, -0.25f}, {6, -25, 20}, 1.25f),
                            addArm(heap, {0.3f, 0.5f, -0.45f}, {-16, 70, -10}, 0.9f),
                            addFace(heap, {-0.03f, 0.72f, 0.15f}, {-8, 0, 12}),
                            addFace(heap, {0.55f, 0.2f, 0.5f}, {-30, 20, -28})};

    auto& blob = root.add<Blob>();
    blob.regularSpeed = kCreep;
    blob.excitedSpeed = 2.6f;
    blob.networkAnimator = addNetworkAnimator(heap);
    // The humming has an object of its own so that the dance can switch it without touching the
    // simmer. The cues are held by the root, not by the object that they switch.
    const Builder choir = root.child("choir").hidden();
    choir.soundLoop(hummingAlong, {.range = 18});
    Animator& animator = *blob.networkAnimator->animator;
    animator.addState("idle", heave(heap, limbs, 2.6f, 0.07f, {13, 8, 4}, 0.37f)).onTrigger("idle", 0.6f);
    animator.addState("dance", heave(heap, limbs, 0.8f, 0.22f, {0, 0, 32}, 0))
        .onTrigger("dance", 0.3f)
        .onEnter(cue(root, {show(choir)}))
        .onExit(cue(root, {hide(choir)}));

    const Builder heat = root.child("heat", kUp * 0.2f);
    heat.triggerSphere(kRadius);
    heat.add<SlowDownPlayerInTrigger>().slowDownCoef = 0.6f;
    auto& burn = heat.add<ConstantPlayerDamage>();
    burn.isOnTrigger = true;
    burn.damagePoints = 30;
    burn.secondsFreshRate = 0.6f;
    // Sent to every peer, so that the others hear the burn too.
    burn.onDamageEvent = root.event(onEveryPeer(playSound(searing)));
}

} // namespace

constinit const Template templates::blob = templateOf<buildBlob>("blob");

} // namespace content
