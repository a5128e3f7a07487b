/*
 * Builds two swarms that are clouds of flat particles moved by a force field, with looping hums
 * around them. The bees carry three presets, and each preset holds an event that swaps the calm
 * hum for the angry one or back. The locusts run on a timed chain instead: scatter, move away,
 * gather again. Both use addCloud for their common look and then change what differs.
 */
#include "content/items/item_list.h"
#include "content/kit/paint.h"
#include "content/kit/synth.h"
#include "content/monsters/monster_kit.h"
#include "content/monsters/outdoor_monsters.h"
#include "game/enemies/circuit_bees.h"
#include "game/enemies/locust_swarm.h"
#include "game/player/player_health.h"
#include "game/sync/network_parenting.h"

namespace content {
namespace {
using namespace synth;

bool isInOval(Vec2 point, Vec2 center, Vec2 radii) {
    // Dividing by the radii turns the oval into a circle of radius 1, so neither radius may be
    // zero.
    return length((point - center) / radii) < 1;
}

/// From -1 to 1, with the left half mirrored onto the right.
Vec2 folded(Vec2 uv) {
    return {std::abs(2 * uv.x - 1), 2 * uv.y - 1};
}

/// A splinter of copper with a spark for a sting, on swept wings of blue light.
Bitmap bee() {
    return paint(32, [](Vec2 uv) {
        const Vec2 point = folded(uv);
        // The first match wins, so the spark covers the end of the body and the body covers the
        // roots of the wings.
        if (isInOval(point, {0, -0.72f}, Vec2(0.24f))) return rgb(0xd8f4ff);
        // The sine repeats every 0.29, which puts between five and six pairs of stripes on a body
        // 1.6 long.
        if (isInOval(point, {}, {0.22f, 0.8f}))
            return std::sin(point.y * 22) > 0.3f ? rgb(0xb8642c) : rgb(0x181014);
        // A band that slopes down and narrows outwards. Halfway out, at x = 0.5, it covers y from
        // -0.1 to 0.2, and at x = 1 it has shrunk to nothing.
        const bool isWing = std::abs(point.y - 0.45f + 0.8f * point.x) < 0.3f * (1 - point.x);
        // Clear pixels keep the blue of the wing, so smoothing at the edges doesn't mix in a dark
        // fringe.
        return rgb(0x38a8ff, isWing ? 0.9f : 0.0f);
    });
}

/// Four wings like a paper kite's, with an eye on each.
Bitmap locust() {
    return paint(32, [](Vec2 uv) {
        const Vec2 point = folded(uv);
        if (isInOval(point, {}, {0.12f, 0.9f}) || isInOval(point, {0.55f, 0.25f}, Vec2(0.13f)))
            return rgb(0x201828);
        // The smaller of the two slopes makes a kite: it opens from the body, is widest at x =
        // 0.57 with a half-height of 0.45, and closes at the tip.
        if (std::abs(point.y - 0.25f) < 0.4f * std::min(point.x * 2, 2.6f * (1 - point.x)))
            return rgb(0xb8e040);
        return rgb(0xe0508c, isInOval(point, {0.32f, -0.35f}, {0.3f, 0.24f}) ? 1.0f : 0.0f);
    });
}

Samples mainsHum() {
    // Both pitches fit whole waves into 2 s, 200 and 302 of them, so the end meets the start.
    return (saw(2, 100).lowPass(900, 3) + saw(2, 151).bandPass(1200).tremolo(7, 0.5f) * 0.5f)
        .looped()
        .level(0.4f);
}

Samples angryHum() {
    // Each list of pitches ends on the note it began with, or the hum would jump whenever it
    // loops.
    const Wave wings = saw(2, {230, 262, 238, 270, 230}) + saw(2, {311, 290, 330, 300, 311});
    return (wings.bandPass(1400, 0.8f).level(1) + crackle(2, 90).level(0.5f)).looped().level(0.6f);
}

Samples arc() {
    return (square(0.14f, {1900, 240}).distorted(8) + crackle(0.14f, 2500) + noise(0.14f).highPass(3500))
        .decay(0.14f)
        .level(0.6f);
}

Samples rustle() {
    const Wave chirps = sine(3, 3900).tremolo(46).tremolo(2).level(0.25f);
    return (noise(3).bandPass(2400).tremolo(33, 0.8f).level(0.6f) + chirps).looped().level(0.3f);
}

Samples flurry() {
    return noise(1.4f).bandPass({1200, 3400, 2000}).tremolo({60, 25}).fade(0.04f, 1.1f).level(0.6f);
}

// Returns the particle system so that callers can override these defaults, as the locusts do with
// radius and lifetime. At 42 a second and 2 to 3 s of life, the bees number about 105 at once.
ParticleSystem& addCloud(Builder owner, Texture look, float perSecond, ParticleSystem::Between size) {
    auto& cloud = owner.add<ParticleSystem>();
    cloud.rate = perSecond;
    cloud.size = size;
    cloud.lifetime = {2, 3};
    cloud.speed = {1, 3};
    cloud.spin = {-300, 300};
    cloud.radius = 0.6f;
    cloud.externalForces = 1;
    // Particles shrink to a fifth at both ends of their life while their alpha stays at 1, so they
    // come and go by size and not by fading.
    cloud.sizeOverLife = {{0, 0.2f}, {0.1f, 1}, {0.9f, 1}, {1, 0.2f}};
    cloud.alphaOverLife = {{0, 1}};
    cloud.material.texture = look;
    return cloud;
}

void addSting(Builder field, CircuitBees& bees) {
    const Builder sting = field.child("sting");
    sting.triggerSphere(1.1f);
    auto& harm = sting.add<ConstantPlayerDamage>();
    harm.damagePoints = 12;
    harm.secondsFreshRate = 0.45f;
    harm.isOnTrigger = true;
    harm.onDamageEvent = sting.event(call(bees, &CircuitBees::OnPlayerHit));
}

void buildBees(Builder& root) {
    addMonsterBasics(root, root, {.title = "Circuit bees", .speed = 5.4f, .acceleration = 9});
    root.add<NetworkParenting>();
    root.triggerSphere(5.5f);
    auto& bees = root.add<CircuitBees>();
    bees.hivePrefab = templates::hive;

    const Builder field = root.child("field");
    auto& pull = field.add<ForceField>();
    pull.gravity = 17;
    pull.drag = 1.1f;
    bees.forceField = pull;
    // Mind the names: `bees` takes the insects, while `circuitBees` further down takes the sparks.
    bees.bees = addCloud(field, bee, 42, {0.1f, 0.15f});
    addSting(field, bees);

    ParticleSystem& sparks = addCloud(field.child("sparks"), softDot, 9, {0.06f, 0.12f});
    sparks.startColor = sparks.endColor = rgb(0x90dcff);
    sparks.noiseFrequency = 5;
    sparks.trails = {.seconds = 0.3f, .width = 0.018f};
    bees.circuitBees = sparks;
    bees.zapMaterial = {.tint = rgb(0x70c8ff), .glow = 1, .blend = Blend::Additive};

    const Builder flash = field.child("flash").hidden();
    // It is switched on and off during play, so it can't be part of the baked light.
    flash.lamp({}, rgb(0x70c8ff), 7, 0.9f).baked = false;
    bees.zapLight = flash;
    // The flash is too short to hold its own sound.
    flash.event(runEvent(field.event(playSound(arc, {.range = 28})))).actionOnStart = true;

    const Builder calm = root.child("hum of the hive"), angry = field.child("angry hum").hidden();
    calm.soundLoop(mainsHum, {.range = 18});
    angry.soundLoop(angryHum, {.range = 32});
    bees.hiveCollider = calm;
    // Chase and frenzy share this event, so going from one to the other leaves the angry hum
    // running. Idle has the reverse, which matches how the two hums start out.
    Event& rouse = root.event(hide(calm), show(angry));
    bees.idle = {3, 0.4f, true, root.event(show(calm), hide(angry))};
    bees.chase = {3.5f, 1.3f, false, rouse};
    bees.frenzy = {6.5f, 1.6f, false, rouse};
}

void buildLocusts(Builder& root) {
    constexpr float kBurstTime = 0.9f, kAwayTime = 7;
    addMonsterBasics(root, root, {.title = "Locust swarm", .chestHeight = 2, .speed = 1.1f});
    root.add<NetworkParenting>();
    const Builder field = root.child("field", kUp * 2.1f), song = field.child("song");
    song.soundLoop(rustle, {.range = 22});
    ParticleSystem& cloud = addCloud(field, locust, 45, {0.2f, 0.32f});
    cloud.radius = 1.8f;
    cloud.lifetime = {3, 4.5f};
    cloud.noiseStrength = 1.5f;
    cloud.material.glow = 0.55f;

    auto& swarm = root.add<RoamingLocust>();
    swarm.bugsParticleSystem = cloud;
    swarm.forceField = field.add<ForceField>();
    swarm.gatherPreset = {1, 3.5f, 0.5f, true};
    // The sign is what matters: gathering pulls with 3.5, evading pushes with -18.
    swarm.evadePreset = {1, -18, 0, false};
    swarm.Gather();
    // They burst apart before the swarm moves on, or its field would be gone before it had pushed them.
    const Wires scatter{call(swarm, &RoamingLocust::RpcEvade),
                        onEveryPeer({hide(song), playSound(flurry, {.range = 30})}),
                        after(kBurstTime, {call(swarm, &RoamingLocust::Evade)}),
                        after(kAwayTime, {onEveryPeer({call(swarm, &RoamingLocust::Gather), show(song)})})};
    // The pause equals the time away, so a new scatter can't start while the last one still has
    // its gathering to come.
    swarm.evadeEvent = root.event(atMostEvery(kAwayTime, scatter));
}

} // namespace

const Template templates::circuitBees = templateOf<buildBees>("circuit bees");
const Template templates::locustSwarm = templateOf<buildLocusts>("locust swarm");

} // namespace content
