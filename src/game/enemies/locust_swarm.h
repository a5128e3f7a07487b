#pragma once

#include "engine/render/particle_system.h"
#include "game/enemies/enemy_base.h"

namespace game {

struct BugsParticesConfig {
    float ExternalForcesMultiplier = 0;
    float FieldGravity = 0;
    float FieldDragStength = 0;
    bool Emit = false;
};

/// A harmless cloud that drifts about, and scatters at a noise.
class RoamingLocust : public EnemyBase {
public:
    /// On the host, when a noise is close enough.
    Ref<Event> evadeEvent;
    BugsParticesConfig evadePreset;
    BugsParticesConfig gatherPreset;
    Ref<ParticleSystem> bugsParticleSystem;
    Ref<ForceField> forceField;
    float maxWanderingRadius = 25;
    float timeBetweenNewTarget = 32;

    /// On this phone alone.
    void Gather();

    /// Scatters it everywhere, and moves it away. It is deaf until the host gathers it.
    Command<> Evade{this, Sender::AnyClient, &RoamingLocust::evade};
    ClientCall<> RpcEvade{this, &RoamingLocust::scatter};

private:
    void onStartServer() override;
    void onStart() override;
    void HandleSoundDetected(Vec3 soundPosition, float soundRange);
    void evade();
    void scatter() { SetUpSystems(evadePreset); }
    void SetUpSystems(const BugsParticesConfig& preset);
    Routine drift();

    bool isEvaded = false;
    RoutineSlot drifting{this};
};

} // namespace game
