/*
 * Drives a swarm that wanders on the host and looks the same to all clients. A near sound fires
 * evadeEvent; the evade command scatters the particles, moves the swarm and sets isEvaded, which
 * mutes further sounds. Gather restores the look and the hearing.
 */
#include "game/enemies/locust_swarm.h"

#include "game/common/noise.h"

namespace game {

void RoamingLocust::Gather() {
    SetUpSystems(gatherPreset);
    isEvaded = false;
}

void RoamingLocust::onStartServer() {
    shared<SoundDetectionSystem>().OnSoundDetected.connect(*this, &RoamingLocust::HandleSoundDetected);
}

void RoamingLocust::onStart() {
    if (isServer()) drifting.run(drift());
}

void RoamingLocust::HandleSoundDetected(Vec3 soundPosition, float soundRange) {
    constexpr float kHeardShare = 0.4f;
    // A sound of range 50 counts only when closer than 20.
    if (!isEvaded && distanceTo(soundPosition) < kHeardShare * soundRange) evadeEvent->CallActions();
}

void RoamingLocust::evade() {
    RpcEvade();
    // Only a fresh start of drift reaches its warp, which stands before the loop.
    drifting.run(drift());
    isEvaded = true;
}

void RoamingLocust::SetUpSystems(const BugsParticesConfig& preset) {
    bugsParticleSystem->externalForces = preset.ExternalForcesMultiplier;
    bugsParticleSystem->emitting = preset.Emit;
    forceField->drag = preset.FieldDragStength;
    forceField->gravity = preset.FieldGravity;
}

Routine RoamingLocust::drift() {
    navMeshAgent->warp(GetPointNearMe(maxWanderingRadius));
    for (;;) {
        setDestination(GetPointNearMe(maxWanderingRadius));
        co_await seconds(timeBetweenNewTarget);
    }
}

} // namespace game
