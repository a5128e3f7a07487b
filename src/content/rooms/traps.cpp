#include "content/rooms/traps.h"

#include "content/kit/scan_marks.h"
#include "content/kit/synth.h"
#include "content/kit/theme.h"
#include "content/kit/wires.h"
#include "content/rooms/finishes.h"
#include "engine/render/particle_system.h"
#include "game/common/explosion_push.h"
#include "game/common/markers.h"
#include "game/common/object_actions.h"
#include "game/common/routing_actions.h"
#include "game/player/interaction.h"
#include "game/world/mine.h"
#include "game/world/turret.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr Material kFire{.texture = softDot, .glow = 1, .blend = Blend::Additive};
constexpr Material kOlive = painted(rgb(0x666c48));
constexpr float kShotGap = 0.083f;

Samples mineChirp() {
    return chime(0.12f, 2350).room(0.4f).level(0.3f);
}

Samples mineArming() {
    return (metal(0.08f, 1700, 2) + thud(0.06f, 180) +
            sine(0.45f, {1400, 3200}).fade(0.03f, 0.1f).after(0.06f) * 0.3f)
        .room(0.3f)
        .level(0.6f);
}

Samples mineRelease() {
    return (metal(0.06f, 2600, 4) + square(0.07f, 2800).fade(0.005f, 0.02f) * 0.3f).level(0.5f);
}

Samples blast() {
    const Wave crack = noise(0.5f).lowPass({9000, 500}).decay(0.4f).level(1);
    const Wave debris = crackle(1.3f, {300, 60, 5}).bandPass(2200, 0.7f).level(0.25f).after(0.2f);
    return (crack + thud(0.9f, 42) + rumble(1.8f, 110).decay(1.6f).level(0.9f) + debris)
        .distorted(3)
        .room(1.5f, 0.35f)
        .level(0.95f);
}

Samples turretServo() {
    return (saw(1.25f, 148).lowPass(700, 3).tremolo(20, 0.5f) + sine(1.25f, 1180) * 0.04f)
        .looped()
        .level(0.2f);
}

Samples turretWarning() {
    const Wave alarm = square(0.11f, 1320).lowPass(3500).fade(0.005f, 0.03f).repeated(5, 0.2f);
    const Wave spinUp = saw(1.5f, {50, 210, 420}).lowPass(1800, 2).swell({0.2f, 0.6f, 1}).fade(0.02f, 0.05f);
    return (metal(0.15f, 540, 3) + alarm * 0.4f + spinUp * 0.4f).room(0.5f).level(0.7f);
}

Samples turretFire() {
    const Wave shot = (noise(0.12f).lowPass({7000, 700}).decay(0.08f).level(1) + thud(0.1f, 95) +
                       metal(0.05f, 1900, 7) * 0.2f)
                          .distorted(4);
    return shot.repeated(6, kShotGap).room(0.6f, 0.3f).wrapped(6 * kShotGap).level(0.85f);
}

Light& glare(Builder holder, Color color, float range, float intensity) {
    Light& light = holder.lamp({}, color, range, intensity);
    light.baked = false;
    return light;
}

ParticleSystem& burst(Builder holder, int count, Color from, Color to) {
    auto& particles = holder.add<ParticleSystem>();
    particles.looping = false;
    particles.rate = 0;
    particles.bursts = {{0, count}};
    particles.startColor = from;
    particles.endColor = to;
    particles.material = kFire;
    return particles;
}

void blastEffects(Builder heart) {
    auto& fire = burst(heart, 22, rgb(0xffd890), rgb(0xd03808));
    fire.lifetime = {0.35f, 0.7f};
    fire.speed = {3, 11};
    fire.size = {1.4f, 2.6f};
    fire.drag = 4;
    fire.alphaOverLife = {{0.3f, 0.9f}, {1, 0}};

    auto& smoke = burst(heart, 12, rgb(0x4a4540), rgb(0x1c1b1a));
    smoke.material = {.texture = softDot, .glow = 0.5f, .blend = Blend::Alpha};
    smoke.bursts.front().time = 0.3f; // behind the fire, which it would hide
    smoke.lifetime = {1.8f, 3};
    smoke.speed = {1, 3.5f};
    smoke.size = {1.4f, 2.2f};
    smoke.drag = 2;
    smoke.gravity = -0.8f;
    smoke.alphaOverLife = {{0, 0}, {0.15f, 0.7f}, {1, 0}};

    auto& sparks = burst(heart, 45, rgb(0xffe8b0), rgb(0xff6018));
    sparks.lifetime = {0.5f, 1.3f};
    sparks.speed = {6, 15};
    sparks.size = {0.04f, 0.07f};
    sparks.stretch = 0.04f;
    sparks.gravity = 12;
    sparks.collides = true;

    const Ref<Light> flash = glare(heart, rgb(0xffa850), 12, 0);
    const SharedDial brightness = makeDial(0, [flash](float value) { flash->intensity = value; });
    heart.add<Animator>().addState("flash", Clip().value(brightness, {{0, 3}, {0.15f, 1.6f}, {0.7f, 0}}));
}

/// Fades from the muzzle, so that it does not show through the far wall.
Shape sightBeam() {
    Shape shape = lathe({{0.012f, 0}, {0.03f, 3}}, 4).turned({90, 0, 0});
    for (Vertex& corner : shape.corners) corner.color.a = corner.position.z > 1 ? 0 : 0.8f;
    return shape;
}

void turretSignal(Builder holder, Color color) {
    holder.shape(sphere(0.055f, 6).at({0, 0.27f, 0.26f}), glowing(color))
        .shape(sightBeam().at({0, 0.27f, 0.3f}), {.tint = color, .glow = 1, .blend = Blend::Additive});
    glare(holder.child("glow", {0, 0.4f, 0.7f}), color, 2.6f, 0.7f);
}

void muzzleFire(Builder muzzle) {
    muzzle.soundLoop(turretFire, {.range = 45});
    Builder flame = muzzle.child("flame");
    flame.shape(lathe({{0, 0}, {0.16f, 0.14f}, {0, 0.75f}}, 5).turned({90, 0, 0}),
                {.tint = rgb(0xffc060), .glow = 1, .blend = Blend::Additive});
    glare(flame.child("glow", {0, 0, 0.6f}), rgb(0xffb860), 7, 1.4f);
    muzzle.add<Animator>().addState(
        "flicker", Clip(kShotGap).looping().activity(flame, {{0, true}, {kShotGap / 2, false}}));

    auto& tracers = muzzle.add<ParticleSystem>();
    tracers.shape = ParticleSystem::Shape::Cone;
    tracers.coneAngle = 9;
    tracers.radius = 0.03f;
    tracers.rate = 30;
    tracers.lifetime = {0.35f};
    tracers.speed = {45};
    tracers.size = {0.05f};
    tracers.stretch = 0.03f;
    tracers.startColor = tracers.endColor = rgb(0xffd070);
    tracers.material = kFire;
    tracers.collides = true;
    tracers.bounce = 0.1f;
}

} // namespace

void buildMine(Builder& root) {
    constexpr float kBlinkGap = 2.6f;
    root.add<Identity>();
    root.add<ExplosibleTag>();
    root.shape(lathe({{0.33f, 0}, {0.31f, 0.07f}, {0.2f, 0.1f}, {0, 0.1f}}), kOlive)
        .shape(lathe({{0.15f, 0.1f}, {0.14f, 0.13f}, {0, 0.13f}}, 8), steel)
        .shape(box({0.1f, 0.09f, 0.12f}).at({0, 0.045f, 0.3f}).ring(3), safetyYellow)
        .shape(sphere(0.04f, 5).at({0, 0.14f, 0}), signalRed);
    Builder lamp = root.child("lamp", {0, 0.14f, 0}).shape(sphere(0.05f, 5), redGlow);
    glare(lamp.child("glow", {0, 0.25f, 0}), redGlow.tint, 1.5f, 1);

    const Ref<SoundSource> chirp = root.sound(mineChirp, {.range = 8});
    auto& animator = root.add<Animator>();
    animator.addState(
        "wait", Clip(kBlinkGap).looping().activity(lamp, {{0, true}, {0.5f, false}}).event(0.01f, [chirp] {
            chirp->play();
        }));
    animator.addState("armed", Clip(0.16f).looping().activity(lamp, {{0, true}, {0.08f, false}}))
        .onTrigger("arm", 0);

    addScanMark(root.child("scan mark", {0, 0.3f, 0}), "Landmine", theme::danger);

    Builder plate = root.child("plate");
    plate.triggerBox({0.45f, 0.3f, 0.45f}, {0, 0.15f, 0});
    auto& mine = plate.add<MineTrigger>();
    mine.explosionPrefab = templates::mineBlast;
    mine.activateEvent = root.event(onEveryPeer({playSound(mineArming), trigger(animator, "arm")}));
    mine.stepOffEvent = root.event(playSound(mineRelease));
}

void buildMineBlast(Builder& root) {
    constexpr float kDeadlyRadius = 2.4f, kHarmfulRadius = 4.2f, kHarm = 35, kPush = 0.8f, kFeltWithin = 22,
                    kPressureTime = 0.1f, kLifetime = 3.5f;
    Builder heart = root.child("heart", {0, 0.5f, 0});
    blastEffects(heart);

    Builder pressure = root.child("pressure");
    const auto zone = [&](float radius, const Wire& effect) {
        Builder volume = pressure.child("zone");
        volume.triggerSphere(radius);
        volume.extend(volume.add<OnTriggerEnterEvent>(), {effect});
        return volume;
    };
    zone(kDeadlyRadius, killPlayer());
    const Builder outer = zone(kHarmfulRadius, damagePlayer(kHarm));
    // Only the host simulates loose items.
    if (root->runtime().shared<Network>().isServer()) outer.add<ActionExplosionPush>().explosionForce = kPush;

    Event& shake = root.event(shakeCamera(0.6f, 0.14f));
    root.event(
            playSound(blast, {.range = 70, .isNoise = true}),
            action<ActionCallEventBasedOnCameraDistance>([&](auto& made) {
                made.distance = kFeltWithin;
                made.targetEvent = shake;
            }),
            after(kPressureTime, {hide(pressure)}),
            after(kLifetime, {action<ActionDestroyGameObjects>([&](auto& made) { made.targets = {root}; })}))
        .actionOnStart = true;
}

void buildTurret(Builder& root) {
    constexpr float kGunHeight = 1.1f, kWatchedLength = 9;
    root.add<Identity>();
    root.shape((beam({0, 0.7f, 0.05f}, {0, 0.03f, 0.5f}, {0.08f, 0.07f}) +
                box({0.16f, 0.04f, 0.2f}).at({0, 0.02f, 0.5f}))
                   .ring(3),
               darkSteel)
        .shape(
            lathe({{0, 0.5f}, {0.12f, 0.5f}, {0.12f, 0.8f}, {0.22f, 0.84f}, {0.22f, 0.93f}, {0, 0.93f}}, 8),
            safetyYellow);
    root.add<CapsuleCollider>(0.3f, 1.5f, Vec3(0, 0.75f, 0));
    // Above the column, whose collider would stand in the way of the mark's own line of sight.
    addScanMark(root.child("scan mark", {0, 1.7f, 0}), "Turret", theme::danger);
    Builder reserved = root.child("reserved", {0, 1.97f, 0});
    reserved.add<BoxCollider>(Vec3(1.4f, 0.02f, 1.4f)).setTrigger();
    reserved.add<PlaceHolderTag>();

    Builder gun = root.child("gun", {0, kGunHeight, 0});
    gun.shape(bevelledBox({0.4f, 0.34f, 0.7f}, 0.05f), kOlive)
        .shape(cylinder(0.2f, 0.2f, 8).turned({0, 0, 90}).at({0.3f, -0.04f, -0.08f}), oxideRed)
        .shape(box({0.14f, 0.14f, 0.34f}).at({0, 0.25f, 0.08f}) +
                   cylinder(0.1f, 0.06f, 6).turned({90, 0, 0}).at({0, 0, 0.76f}),
               darkSteel)
        .shape(lathe({{0.028f, 0.35f}, {0.028f, 0.88f}, {0, 0.88f}}, 4)
                   .turned({90, 0, 0})
                   .at({0, 0.055f, 0})
                   .ring(3, kForward),
               steel)
        .shape(box({0.26f, 0.46f, 0.03f}).turned({0, 28, 0}).at({0.25f, 0.02f, 0.36f}).andMirrored(),
               hazardStripes);

    Builder watching = gun.child("watching"), alarmed = gun.child("alarmed").hidden();
    Builder muzzle = gun.child("muzzle", {0, 0, 0.9f}).hidden();
    turretSignal(watching, amberGlow.tint);
    watching.soundLoop(turretServo, {.range = 9});
    turretSignal(alarmed, redGlow.tint);
    muzzleFire(muzzle);

    auto& turret = root.add<TurretBehavior>();
    turret.gun = gun;
    turret.targetRotation = root.child("bearing", {0, kGunHeight, 0});
    turret.preparingToAtackEvent =
        root.event(onEveryPeer({hide(watching), show(alarmed), playSound(turretWarning, {.range = 30})}));
    turret.startAtackEvent = root.event(onEveryPeer(show(muzzle)));
    turret.stopAtackEvent = root.event(onEveryPeer({hide(muzzle), hide(alarmed), show(watching)}));

    // It turns with the gun, so that a player who stands still is met afresh by every sweep.
    Builder sight = gun.child("sight");
    sight.triggerBox({0.8f, 1.6f, kWatchedLength}, {0, 0, kWatchedLength / 2 + 0.4f});
    sight.add<TurretTrigger>().turret = turret;
}

} // namespace content
