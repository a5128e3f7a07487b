/*
 * Actions that swap materials, play particles and drive animators, plus a component that resets an
 * animator on enabling. The actions skip targets that scene data left unset.
 */
#include "game/common/display_actions.h"

namespace game {

void ActionChangeMaterial::StartAction() {
    // Replaces the first material of a renderer and leaves its others alone.
    for (const Ref<MeshRenderer>& renderer : TargetMeshes)
        if (renderer && !renderer->materials.empty()) renderer->materials.front() = MaterialToSet;
}

void ActionPlayParticleSystem::StartAction() {
    if (particleSystem) particleSystem->play();
}

void ActionPlayAnimation::StartAction() {
    if (animator && !animationName.empty()) animator->play(animationName);
}

void ActionSetAnimatorState::StartAction() {
    if (animator) animator->setEnabled(state);
}

void ActionSetAnimatorTrigger::StartAction() {
    if (animator) animator->setTrigger(triggerName);
}

void AnimatorReload::onEnable() {
    // Looked up once and kept, so later enables reuse it.
    if (!animator) animator = object().require<Animator>();
    animator->setEnabled(true);
    animator->rebind();
}

} // namespace game
