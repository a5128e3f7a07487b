/*
 * Supplies the parts that monsters are put together from: the basics on the root, then the hit
 * box, health, door opener, grip and animator as needed. `addMonsterBasics` goes before
 * `addDoorOpener`, which looks up its agent, and `addMonsterHealth` takes the object that
 * `addHitBox` returns.
 */
#include "content/monsters/monster_kit.h"

#include "content/kit/lighting.h"
#include "content/kit/scan_marks.h"
#include "content/kit/theme.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/door_opening.h"
#include "game/sync/network_transform.h"

namespace content {
namespace {

/// Volumes take no notice of a collider without a rigid body.
void makeNoticeable(Builder part) {
    // Kinematic, so that gravity and blows do not carry the part away from its parent.
    part.add<RigidBody>().setKinematic(true);
}

} // namespace

NavAgent& addMonsterBasics(Builder root, Builder body, const MonsterFacts& facts) {
    root.add<Identity>();
    root.add<ServerNetworkTransform>().lerpSpeed = 0.3f;
    addMonsterScanMark(body.child("scan mark", kUp * facts.chestHeight), facts.title);
    lightMover(body, facts.chestHeight);

    auto& agent = root.add<NavAgent>();
    agent.kind = facts.walks;
    agent.speed = facts.speed;
    agent.acceleration = facts.acceleration;
    agent.angularSpeed = facts.angularSpeed;
    agent.brakes = false;
    return agent;
}

void addMonsterScanMark(Builder place, const std::string& title) {
    addScanMark(place, title, theme::danger);
}

NetworkAnimator& addNetworkAnimator(Builder owner) {
    auto& sync = owner.add<NetworkAnimator>();
    sync.animator = owner.add<Animator>();
    return sync;
}

Builder addHitBox(Builder body, float radius, float height, Vec3 center) {
    const Builder hitBox = body.child("hit box", center).onLayer(layers::kEnemy);
    hitBox.add<CapsuleCollider>(radius, height);
    makeNoticeable(hitBox);
    return hitBox;
}

// The tag and the health go on the object that has the collider, where a blow lands.
Health& addMonsterHealth(Builder hitBox, float points, const Wires& onHurt, const Wires& onDeath) {
    hitBox.add<IDamageAbleTag>();
    auto& health = hitBox.add<Health>();
    health.healthPoints = points;
    health.takeDamageEvent = hitBox.event(onHurt);
    health.deathEvent = hitBox.event(onDeath);
    return health;
}

Collider& addDoorOpener(Builder root, float secondsToOpen) {
    constexpr float kReach = 1.2f;
    const Builder opener = root.child("door opener", kUp);
    auto& trigger = opener.add<OpenDoorTrigger>();
    trigger.secondsToOpenDoor = secondsToOpen;
    // Has to find an agent on the root already.
    trigger.agent = root->require<NavAgent>();
    makeNoticeable(opener);
    return opener.triggerSphere(kReach);
}

// The sphere's radius of 0.4 is a default. A caller with a larger mouth can resize the collider
// afterwards.
TakeRagdollTrigger& addGrip(Builder place, float seconds, bool drops) {
    constexpr float kReach = 0.4f;
    place.triggerSphere(kReach);
    auto& grip = place.add<TakeRagdollTrigger>();
    grip.secondsToDestroy = seconds;
    grip.releaseOnTimeout = drops;
    return grip;
}

// The event is made here, once, and not at each run. The callback keeps a `Ref` to it and goes
// through `callIfSet`, as a clip may hold the callback for long.
std::function<void()> cue(Builder owner, const Wires& wires) {
    return [event = Ref(owner.event(wires))] { callIfSet(event); };
}

} // namespace content
