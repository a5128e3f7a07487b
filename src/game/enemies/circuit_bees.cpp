/*
 * Runs a swarm on the host as one behavior at a time: resting at the hive, chasing a player or
 * dashing about in a frenzy. Contact with the watch volume, the hive being picked up or put down,
 * and the loss of the hive each put a new routine in the shared slot. The routines write the
 * synced state, and its change handler sets up particles and flashing. Stings take another way:
 * shown at once where they happen, then relayed through the host.
 */
#include "game/enemies/circuit_bees.h"

#include "engine/physics/physics.h"
#include "game/common/markers.h"
#include "game/items/item.h"
#include "game/sync/network_parenting.h"

namespace game {

void CircuitBees::OnPlayerHit() {
    zap();
    // The id goes along so that the phone which has just shown this sting can skip it when the
    // call comes back.
    if (const Identity* player = network().localPlayer()) CmdZap(player->id());
}

void CircuitBees::OnNewHiveSpawned(InventoryItem& newHive) {
    // BeeHive offers its item to every swarm, so one that still has a hive must turn it down.
    if (hiveItem) return;
    guard(newHive);
    setIdleState();
}

void CircuitBees::onStartServer() {
    Object& home = instantiate(hivePrefab, {position(), {}});
    auto& item = home.require<InventoryItem>();
    home.translate(item.restingOffset());
    network().spawn(home);
    if (const auto* map = find<mapTag>()) home.require<NetworkParenting>().SetParent(map->object(), false);
    item.removeBody();
    guard(item);
}

void CircuitBees::onStartClient() {
    agroTrigger = object().require<SphereCollider>();
    agroTrigger->setEnabled(true);
    // Applies the present state by hand, so that the particles are set up without waiting for a
    // change.
    onStateChange(behaviorState, behaviorState);
}

void CircuitBees::onStep() {
    // Nothing else would stir resting bees whose hive has been swallowed or sold.
    if (isServer() && agroTrigger && !hiveItem && !behaviorCoroutine.isRunning()) setFrenzyState();
}

void CircuitBees::onTriggerStay(Collider& other) {
    if (!isServer() || !agroTrigger || !agroTrigger->isEnabled()) return;
    // Only a failed look stamps the time, so somebody hidden in the volume costs one line cast per
    // 0.2 seconds, not one per physics step.
    if (now() - lastTimeCalled <= interval || !other.object().get<CharacterController>()) return;
    if (CanSeeTarget<CharacterController>(other.position()))
        setChasingState(other.object());
    else
        lastTimeCalled = now();
}

void CircuitBees::guard(InventoryItem& newHive) {
    hiveItem = newHive;
    hive = Ref(newHive.object());
    newHive.OnCarringStatusChanged.connect(*this, &CircuitBees::onHiveCarringStatusChanged);
}

// A carried hive starts a chase only when its carrier is near. Once it is put down the distance
// decides: by default 25 away brings a frenzy, 15 sends the bees home and 5 sets them on the
// closest player.
void CircuitBees::onHiveCarringStatusChanged() {
    if (hiveItem->carrying) {
        const Object* holder = hiveItem->holder();
        const auto* carrier = holder ? holder->getInChildren<CharacterController>() : nullptr;
        if (carrier && distanceTo(carrier->position()) < distanceToReact) setChasingState(carrier->object());
    } else if (distanceToHive() >= distanceToReact) {
        setFrenzyState();
    } else if (distanceToHive() > minDistanceToCameBack) {
        setIdleState();
    } else {
        setChasingState(GetClosestPlayer());
    }
}

bool CircuitBees::isHiveAtRest() const {
    return hiveItem && !hiveItem->carrying;
}

template <class T>
bool CircuitBees::CanSeeTarget(Vec3 target) const {
    constexpr float kEyeHeight = 1.5f;
    if (distanceTo(target) > viewDistance) return false;
    // The first collider on the line must itself carry the wanted component. A line that hits
    // nothing counts as not seen.
    const auto hit = shared<Physics>().linecast(position() + kUp * kEyeHeight, target);
    return hit && hit->collider->object().get<T>();
}

bool CircuitBees::canSeeHive() const {
    return hiveItem && CanSeeTarget<InventoryItem>(hiveItem->position());
}

void CircuitBees::SetState(Routine behavior) {
    // Forgets the last failed look, so that it cannot delay the first one under the new behavior.
    lastTimeCalled = 0;
    behaviorCoroutine.run(std::move(behavior));
}

Routine CircuitBees::chasingPlayerBehavior(Ref<Object> targetPlayer) {
    constexpr float kMemory = 2;
    behaviorState = kChase;
    agroTrigger->setEnabled(false);
    // The chase outlives the last sight by two seconds, and starts with that much even if the
    // player is hidden. The player is tested again after each wait, since he may have gone
    // meanwhile.
    for (float lastSeen = now(); now() - lastSeen < kMemory && targetPlayer && targetPlayer->isActive();) {
        if (CanSeeTarget<CharacterController>(targetPlayer->position())) lastSeen = now();
        if (isHiveAtRest() && distanceToHive() > minDistanceToCameBack && distanceToHive() < distanceToReact)
            co_return setIdleState();
        setDestination(targetPlayer->position());
        co_await seconds(interval);
    }
    canSeeHive() ? setIdleState() : setFrenzyState();
}

Routine CircuitBees::frenzyBehavior() {
    constexpr float kDash = 2.5f;
    behaviorState = kFrenzy;
    agroTrigger->setEnabled(true);
    // The distance is read only when a hive exists and lies still, so the order of the two tests
    // matters.
    while (!isHiveAtRest() || distanceToHive() >= distanceToReact) {
        setDestination(GetPointNearMe(distanceToReact));
        co_await seconds(kDash);
    }
    // With an unseen hive less than 2 away, idle turns to frenzy and this loop is skipped, both
    // without a wait. The frame between them keeps the two from calling each other endlessly.
    co_await nextFrame();
    setIdleState();
}

Routine CircuitBees::idleBehavior() {
    constexpr float kArrived = 2, kPatience = 15, kSettlingTime = 1;
    if (hiveItem) setDestination(hiveItem->position());
    for (const float start = now(); isHiveAtRest() && distanceToHive() > kArrived;) {
        if (now() - start > kPatience) co_return setFrenzyState();
        co_await seconds(interval);
    }
    // The loop above also ends when somebody takes the hive, so arrival has to be confirmed here.
    if (!isHiveAtRest() || !canSeeHive()) co_return setFrenzyState();
    navMeshAgent->warp(hiveItem->position());
    co_await seconds(kSettlingTime);
    // The hive may have been picked up during the second of settling.
    if (isHiveAtRest()) hiveItem->removeBody();
    agroTrigger->setEnabled(true);
    // Set last: until the bees have settled, the particles and flashes of the former state go on.
    behaviorState = kIdle;
}

void CircuitBees::onStateChange(int, int state) {
    constantZaping.stop();
    // A routine stopped in mid-flash would leave the sparks and the light on.
    showZap(false);
    switch (state) {
    case kFrenzy: SetUpSystems(frenzy); return constantZaping.run(zaping(true));
    case kChase: return SetUpSystems(chase);
    case kIdle:
        SetUpSystems(idle);
        if (!hive.get()) return;
        // Replaces the height that SetUpSystems has just given the force field, so it has to
        // follow that call.
        forceField->object().setPosition(hive->position());
        return hiveCollider->setPosition(hive->position());
    default: log().error("circut bees, wrong behavior state index!");
    }
}

void CircuitBees::SetUpSystems(const BeesParticesConfig& preset) {
    for (const auto& beesParticles : {bees, circuitBees}) {
        beesParticles->noiseStrength = preset.BoidsNoiseStrenght;
        beesParticles->collides = preset.Collision;
    }
    forceField->object().setLocalPosition(kUp * preset.BeesLocalHeight);
    callIfSet(preset.OnSetUp);
}

void CircuitBees::zapUnlessDone(NetId ignoreId) {
    if (const Identity* player = network().localPlayer(); !player || player->id() != ignoreId) zap();
}

void CircuitBees::zap() {
    // A sting must not end the flashing of a frenzy.
    constantZaping.run(zaping(behaviorState == kFrenzy));
}

Routine CircuitBees::zaping(bool repeats) {
    constexpr float kShortestFlash = 0.02f, kLongestFlash = 0.1f, kShortestPause = 0.1f, kLongestPause = 0.3f;
    for (;;) {
        showZap(true);
        co_await seconds(random().real(kShortestFlash, kLongestFlash));
        showZap(false);
        co_await seconds(random().real(kShortestPause, kLongestPause));
        if (!repeats) co_return;
    }
}

void CircuitBees::showZap(bool state) {
    circuitBees->trails.enabled = state;
    circuitBees->trails.material = zapMaterial;
    zapLight->setActive(state);
}

void BeeHive::onStartServer() {
    after(initDelay, [this] {
        for (CircuitBees* bees : findAll<CircuitBees>()) bees->OnNewHiveSpawned(*item);
    });
}

} // namespace game
