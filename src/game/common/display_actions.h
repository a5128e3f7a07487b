#pragma once

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/common/event.h"

namespace game {

class ActionChangeMaterial : public PlainAction {
public:
    Material MaterialToSet;
    std::vector<Ref<MeshRenderer>> TargetMeshes;

    void StartAction() override;
};

class ActionPlayParticleSystem : public PlainAction {
public:
    Ref<ParticleSystem> particleSystem;

    void StartAction() override;
};

class ActionPlayAnimation : public PlainAction {
public:
    Ref<Animator> animator;
    std::string animationName;

    void StartAction() override;
};

class ActionSetAnimatorState : public PlainAction {
public:
    Ref<Animator> animator;
    bool state = false;

    void StartAction() override;
};

class ActionSetAnimatorTrigger : public PlainAction {
public:
    Ref<Animator> animator;
    std::string triggerName;

    void StartAction() override;
};

/// Starts an animator again from its first state whenever this is enabled.
class AnimatorReload : public Component {
public:
    /// The one on the same object when not set.
    Ref<Animator> animator;

private:
    void onEnable() override;
};

} // namespace game
