/*
 * Builds the snare flea as one template: sounds and a picture made from formulas, a shell of
 * simple shapes, four animation states, and the components that run it. The shell comes first,
 * because the clips animate its parts through the handles in Shade. From then on the animation
 * drives the behaviour: the climbing clip calls the flea at set moments, and the states tell the
 * handler when they begin and end. The states are added last, since they need the network
 * animator, the handler and the shell to exist.
 */
#include "game/enemies/snare_flea.h"

#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/kit/widgets.h"
#include "content/monsters/anatomy.h"
#include "content/monsters/indoor.h"
#include "content/monsters/monster_kit.h"
#include "content/online/online.h"
#include "game/enemies/web_line.h"
#include "game/items/item_actions.h"
#include "game/player/interaction.h"
#include "game/player/player_health.h"
#include "game/sync/network_transform.h"

// It passes for a hanging lamp: a shell like an enamel shade, a lure for a bulb, its thread for a flex.
// The shade is just the size of a helmet. What gives it away is the sickly light, and the ticking.
namespace content {
namespace {
using namespace synth;

constexpr Material kShell = skin(rgb(0x8fa47c)), kBone = skin(rgb(0xe6d8b0)), kFlesh = skin(rgb(0xa03c44));
// Heights of the open edge and the top of the shell, measured from its own origin. Teeth, legs and
// thread are placed from these two, so they follow when the shell is resized.
constexpr float kRim = 0.3f, kCrown = 0.72f;
/// How far it hangs below its body's origin: on a ceiling, and round a head.
constexpr float kHanging = 1.35f, kSwallowing = 0.47f;

Samples scuttle() {
    const Wave tick = noise(0.02f).bandPass(3200, 4).decay(0.02f);
    // Twelve ticks 0.075 s apart fill exactly the 0.9 s of the loop, so the beat runs on evenly
    // over the seam. The lower ticks come every 0.11 s and drift against them, which hides how
    // short the loop is.
    return (tick.repeated(12, 0.075f) + tick.pitched(0.7f).repeated(8, 0.11f).after(0.03f))
        .wrapped(0.9f)
        .level(0.5f);
}

Samples lurking() {
    const Wave ticks = noise(0.03f).bandPass(2100, 6).decay(0.03f).repeated(3, 0.09f);
    const Wave breath = noise(1.1f, 2).bandPass({700, 1300}, 3).fade(0.6f, 0.4f);
    // The breath starts at 1.2 s and lasts 1.1 s, so the last 0.7 s of each 3 s round is silent.
    return (ticks.level(1) + breath.level(0.3f).after(1.2f)).wrapped(3).level(0.4f);
}

Samples spit() {
    return noise(0.35f).bandPass({900, 5200}, 3).decay(0.35f).level(0.5f);
}

Samples gnawing() {
    const Wave chew =
        crackle(0.3f, 200).lowPass(1800).decay(0.3f).level(1) + sine(0.2f, {190, 70}).decay(0.2f);
    // Four bites 0.35 s apart last 1.4 s, the same as the growl and the loop. Change one of the
    // three and the others must follow.
    return (chew.repeated(4, 0.35f) + growl(1.4f, 48, 0.9f).lowPass(700).level(0.4f))
        .wrapped(1.4f)
        .level(0.75f);
}

Samples squeal() {
    return growl(0.5f, {1300, 1900, 900}, 0.6f).mouth(Vowel::Ee, Vowel::Eh, 0.5f).decay(0.5f).level(0.7f);
}

Samples shellDrops() {
    return (thud(0.15f, 140) + metal(0.35f, 620, 5).level(0.5f)).level(0.65f);
}

/// The inside of the shade: rings of teeth round a gullet, with a little light through the skin.
Bitmap gullet() {
    return paint(256, [](Vec2 uv) {
        // Widening x by 1.7 makes the rings upright ovals in the square picture. They come out
        // about round when it is stretched over a wide screen.
        const Vec2 offset = (uv - 0.5f) * Vec2{1.7f, 1};
        const float radius = length(offset), turn = std::atan2(offset.y, offset.x) / (2 * kPi);
        const float rings = radius * 5.5f + 0.25f * blotches(uv, {6, 6}, 4), along = glm::fract(rings);
        // The whole part of `rings` numbers the ring and its fraction runs outwards across it.
        // Ring 1 gets 12 teeth and ring 2 gets 17; the count has to be whole, or a tooth would be
        // cut where the angle jumps from half a turn to minus half.
        const float across = std::abs(glm::fract(turn * (7 + 5 * std::floor(rings))) - 0.5f);
        const Color flesh = rgb(0x701420).shaded((0.3f + 0.7f * along) * (0.5f + mottle(uv, 10, 6)));
        // A tooth has no width at 0.2 of the way across its ring and a half-width of about 0.34 at
        // the outer edge, so it points at the middle. Ring 0 stays bare as the throat.
        const float tooth = rings > 1 ? fractionBetween(0, 0.06f, (along - 0.2f) * 0.42f - across) : 0;
        const Color color = blend(flesh, rgb(0xd8c69c).shaded(1.2f - along), tooth);
        return color.shaded(clamp01(radius * 4) * (1.1f - radius)).withAlpha(0.97f);
    });
}

struct Shade {
    /// What the clips raise and lower.
    Builder hanger, mesh, lure;
    // In order of yaw. The clips step the phase from one leg to the next, so this order decides
    // the gait.
    std::vector<Builder> legs;
};

Shade buildShade(Builder body) {
    const Builder hanger = body.child("hanger"), mesh = hanger.child("shade");
    const Shape bell =
        lathe({{0.4f, kRim}, {0.3f, kRim + 0.1f}, {0.24f, 0.6f}, {0.08f, kCrown - 0.04f}, {0, kCrown}}, 10);
    // The bell is used twice, once facing out as shell and once turned inside out as flesh, so
    // there is a surface to see from below as well.
    mesh.shape(bell, kShell)
        .shape(bell.insideOut() + fang({0, kCrown - 0.06f, 0}, {0, kCrown + 0.16f, 0}, 0.07f), kFlesh)
        .shape(fang({0, kRim + 0.01f, 0.37f}, {0, kRim - 0.14f, 0.31f}, 0.035f).ring(15), kBone)
        .shape(fang({0, 0.52f, 0.24f}, {0, 0.66f, 0.33f}, 0.04f).ring(5).turned({0, 36, 0}), kBone);

    const Builder lure = mesh.child("lure");
    const Shape eyes = bead({0.07f, 0.47f, 0.265f}, 0.035f) + bead({0.16f, 0.44f, 0.235f}, 0.024f);
    lure.shape(lathe({{0, 0.13f}, {0.09f, 0.18f}, {0.1f, 0.26f}, {0.03f, 0.42f}}, 6) + eyes.andMirrored(),
               materials::glowing(rgb(0xe6f58c)));

    Shade shade{hanger, mesh, lure, {}};
    // Neighbours are 55 degrees apart, but 70 across the front and the back. Each leg is turned by
    // its own yaw, so its z points outwards, and one turn about x lifts or curls any of them:
    // negative raises, positive tucks under.
    for (const float yaw : {35.0f, 90.0f, 145.0f, 215.0f, 270.0f, 325.0f}) {
        const Vec3 knee{0, 0.24f, 0.32f};
        shade.legs.push_back(
            mesh.child("leg", euler(0, yaw, 0) * Vec3{0, kRim + 0.02f, 0.3f}, {0, yaw, 0})
                .shape(limb({{}, knee, {0, -0.1f, 0.5f}, {0, -0.32f, 0.44f}}, 0.035f, 0), kBone)
                .shape(bead(knee, 0.045f), kFlesh));
    }
    return shade;
}

Clip scuttling(const Shade& shade) {
    constexpr float kPeriod = 0.22f;
    Clip clip = Clip().looping().turn(shade.hanger, sway(kPeriod, {0, 0, 3}));
    // The phase grows by 0.5 before each use, so that neighbouring legs don't swing together.
    for (float phase = 0; const Builder& leg : shade.legs)
        clip.turn(leg, sway(kPeriod, {0, 22, 0}, phase += 0.5f, {-6, 0, 0}, {10, 0, 0}));
    return clip;
}

Clip climbing(const Shade& shade, SnareFlea& flea, Builder root, Builder thread) {
    // The thread is shot at 0.3 s and the climb begins at 0.9 s. The shell sinks below the body
    // from 1.05 s to 1.6 s, then swings less and less until 3.8 s. The clip doesn't loop, so each
    // event fires once per hunt.
    constexpr float kShot = 0.3f, kClimb = 0.9f, kTop = 1.6f;
    Clip clip = Clip().offset(shade.hanger, {{kClimb + 0.15f, {}}, {kTop, kDown * kHanging}});
    clip.turn(shade.hanger, {{kTop, {}}, {2.1f, {0, 20, 7}}, {2.9f, {0, 35, -4}}, {3.8f, {0, 40, 0}}});
    // Its legs fold up round the thread, like the chains of a lamp.
    for (const Builder& leg : shade.legs) clip.turn(leg, {{kClimb, {}}, {kTop, {-112, 0, 0}}});
    return clip.event(kShot, cue(root, {call(flea, &SnareFlea::ShootWeb), show(thread), playSound(spit)}))
        .event(kClimb, cue(root, {call(flea, &SnareFlea::LerpToCeliling)}));
}

Clip clutching(const Shade& shade) {
    constexpr float kPeriod = 0.7f;
    // One key holds the shell down for the whole loop. The rim, at 0.3, comes to 0.17 below the
    // body's origin and the crown, at 0.72, to 0.25 above it, so the origin lies inside the shell.
    Clip clip = Clip().looping().offset(shade.hanger, {{0, kDown * kSwallowing}});
    // Width and height go opposite ways: at 1.06 wide the shell is 0.97 high, which reads as a
    // squeeze.
    clip.scale(shade.mesh, sway(kPeriod, {0.06f, -0.03f, 0.06f}, 0, Vec3(1)));
    for (float phase = 0; const Builder& leg : shade.legs)
        clip.turn(leg, sway(kPeriod, {12, 0, 0}, phase += 0.3f, {72, 0, 0}));
    return clip;
}

Clip dying(const Shade& shade) {
    Clip clip = Clip().turn(shade.hanger, {{0, {}}, {0.4f, {0, 0, 125}}}).activity(shade.lure, {{0, false}});
    // Rolling by 125 degrees swings the rim to 0.50 below the origin. The lift of 0.56 over the
    // same 0.4 s keeps it just above.
    clip.offset(shade.hanger, {{0, {}}, {0.4f, {0.4f, 0.56f, 0}}});
    for (const Builder& leg : shade.legs)
        clip.turn(leg, {{0, {}}, {0.4f, {70, 0, 0}}, {0.6f, {30, 0, 0}}, {1.4f, {115, 0, 0}}});
    return clip;
}

Builder addThread(SnareFlea& flea, Builder hanger) {
    // It hangs from the crown and so moves with the shell. It stays hidden until the climbing clip
    // shows it, and leaving the hunt hides it again.
    const Builder thread = hanger.child("thread", kUp * kCrown).hidden();
    auto& line = thread.add<LineRenderer>();
    line.startColor = line.endColor = rgb(0x8c9078);
    auto& web = thread.add<webRenderer>();
    web.lineRenderer = line;
    web.quality = 40;
    web.affectCurve = Curve::eased({{0, 0}, {0.3f, 1}, {1, 0}});
    flea.webShootRenderer = web;
    return thread;
}

/// All that its victim suffers, for as long as this object is active on their phone.
Builder addSmothering(Builder root) {
    constexpr int kBelowHud = -1;
    const Builder smothering = root.child("smothering").hidden();
    auto& bite = smothering.add<ConstantPlayerDamage>();
    bite.damagePoints = 10;
    bite.secondsFreshRate = 1.2f;
    // Showing the object starts the damage and muffles the voice. The second event has to undo the
    // muffling when the object is hidden, or the victim would stay muffled after getting free.
    smothering.event(call(bite, &ConstantPlayerDamage::StartConstantDamage), muffleVoice(true))
        .actionOnStart = true;
    smothering.event(muffleVoice(false)).actionsOnDisable = true;

    Object& canvas = widgets::overlay(smothering, "canvas", kBelowHud).object();
    Object& view = widgets::image(canvas, "gullet", widgets::stretch(), gullet, kWhite).object();
    // The scale runs from 1.06 to 1.18 across and from 1.02 to 1.22 in height. It stays above 1,
    // so the edges of the picture never come into view.
    smothering.add<Animator>().addState(
        "chewing", Clip().looping().scale(view, sway(0.7f, {0.06f, 0.1f, 0}, 0, Vec3(1.12f))));
    return smothering;
}

// Starts hidden and therefore silent. The caller keeps the returned object and has it shown
// whenever the loop should play.
Builder addLoop(Builder body, std::string name, Sound loop, float range) {
    const Builder source = body.child(std::move(name)).hidden();
    source.soundLoop(loop, {.range = range});
    return source;
}

void addStates(Builder root, SnareFlea& flea, SnareFleaAnimationStateHandler& handler, const Shade& shade) {
    using Handler = SnareFleaAnimationStateHandler;
    const Builder thread = addThread(flea, shade.hanger),
                  ticking = addLoop(shade.hanger, "ticking", lurking, 9);
    // The network animator must already be set on the flea, as its animator receives the states.
    Animator& animator = *flea.networkAnimator->animator;
    animator.addState("walk", scuttling(shade))
        .onTrigger("walk", 0.3f)
        .onEnter(cue(root, {call(handler, &Handler::StartWalkingState)}))
        .onExit(cue(root, {call(handler, &Handler::EndWalkingState)}));
    animator.addState("hunt", climbing(shade, flea, root, thread))
        .onTrigger("hunt")
        .onEnter(cue(root, {call(handler, &Handler::StartHuntingState), show(ticking)}))
        .onExit(cue(root, {call(handler, &Handler::EndHuntingState), hide(ticking), hide(thread)}));
    animator.addState("attack", clutching(shade))
        .onTrigger("attack", 0.08f)
        .onEnter(cue(root, {call(handler, &Handler::StartAttackState)}))
        .onExit(cue(root, {call(handler, &Handler::EndAttackState)}));
    animator.addState("die", dying(shade))
        .onTrigger("die")
        .onEnter(cue(shade.hanger, {playSound(squeal, {.pitch = 0.7f})}));
}

void buildSnareFlea(Builder& root) {
    const Builder body = root.child("body");
    const Shade shade = buildShade(body);
    addMonsterBasics(root, shade.hanger, {.title = "Snare flea", .chestHeight = 0.5f, .speed = 4.6f});

    auto& flea = root.add<SnareFlea>();
    flea.followTargetUpdate = 0.2f;
    flea.PrecisionDistance = 1.5f;
    flea.body = body;
    flea.mesh = shade.mesh;
    flea.damageTrigger = addSmothering(root);
    flea.webShootMask = layers::kSolid;
    flea.networkAnimator = addNetworkAnimator(body);
    flea.dropItemsEvent = root.event(action<ActionDropAllItems>());

    // A child of the root and not of the body, so the body's own movement doesn't carry it along.
    const Builder below = root.child("below the nest").hidden();
    below.triggerBox({2.4f, 2, 2.4f}, kUp);
    below.extend(below.add<OnTriggerEnterEvent>(), {call(flea, &SnareFlea::OnAttackTriggerActivated)});
    flea.agroTrigger = below;

    // At the shovel's 30, one blow makes it let go and three kill it.
    Health& health = addMonsterHealth(addHitBox(shade.hanger, 0.45f, 0.9f, kUp * 0.45f), 90,
                                      {onEveryPeer(playSound(squeal))}, {call(flea, &SnareFlea::OnDeath)});
    // A blow of 30 leaves 60 of the 90 points, which is below this mark.
    health.criticalDamagePoints = 75;
    health.criticalDamageEvent = root.event(call(flea, &SnareFlea::OnCriticalHealth));

    const Builder touch = body.child("touch", kUp * 0.4f);
    touch.add<SnareFleaBodyTrigger>().snareFlea = flea;
    auto& bodySync = body.add<LocalServerNetworkTransform>();
    // Body and root are synchronised separately. Sharing one speed keeps them from drifting apart
    // on other peers, and the root must have its transform by now.
    bodySync.lerpSpeed = root->require<ServerNetworkTransform>().lerpSpeed;

    auto& handler = root.add<SnareFleaAnimationStateHandler>();
    handler.WalkSoundLoop = addLoop(body, "scuttling", scuttle, 16);
    handler.EatingSoundLoop = addLoop(body, "gnawing", gnawing, 22);
    // The handler gets the same smothering object and the same trigger box as the flea, so both
    // switch one shared pair.
    handler.DamageTrigger = flea.damageTrigger;
    handler.HuntTrigger = below;
    handler.Body = body;
    handler.HitGround = body.sound(shellDrops);
    handler.BodyColider = touch.triggerSphere(0.5f);
    handler.OpenDoorColider = addDoorOpener(root, 2);
    handler.localNetworkTransform = bodySync;
    addStates(root, flea, handler, shade);
}

} // namespace

constinit const Template templates::snareFlea = templateOf<buildSnareFlea>("snare flea");

} // namespace content
