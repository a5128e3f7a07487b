/*
 * These starts switch, relayer, destroy, copy, reparent and glide the objects that scene data
 * names. Most finish within the call; the glide carries on as a routine that wakes once a step.
 * Object references can be empty or die at any time, so they are tested before use, and tested
 * again after each wait.
 */
#include "game/common/object_actions.h"

#include "game/common/layers.h"

#include <stdexcept>

namespace game {

void ActionSetGameobjectActivity::StartAction() {
    if (changeOneRandom && !targets.empty()) return change(random().pick(targets));
    for (const Ref<Object>& target : targets) change(target);
}

// With flipSelfActivity the field state is rewritten for each target, so targets flip one by one:
// one on and one off become off and on. The object's own switch is read, not whether its parents
// are on.
void ActionSetGameobjectActivity::change(const Ref<Object>& target) {
    if (!target) return;
    if (flipSelfActivity) state = !target->isActiveSelf();
    target->setActive(state);
}

void ActionSetMonobiheaviorActivity::StartAction() {
    if (script) script->setEnabled(flipCurrentState ? !script->isEnabled() : state);
}

// The name is looked up before the target is tested, so an unknown layer name throws even when
// there is no target.
void ActionChangeLayer::StartAction() {
    const auto layer = layers::byName(targetLayerName);
    if (!layer) throw std::invalid_argument("trying to assign a non-existent layer in " + object().name);
    if (!target) return;
    changeRecursivly ? changeLayerRecursively(*target, *layer) : target->setLayer(*layer);
}

// Gathers first and destroys nothing, so no child list changes while it is being read. The
// pointers are plain ones and must be used at once, as StartAction below does.
std::vector<Object*> objectsToDestroy(const std::vector<Ref<Object>>& targets, bool onlyChildren) {
    std::vector<Object*> objects;
    for (const Ref<Object>& target : targets) {
        if (!target) break;
        if (onlyChildren)
            objects.insert(objects.end(), target->children().begin(), target->children().end());
        else
            objects.push_back(target.get());
    }
    return objects;
}

void ActionDestroyGameObjects::StartAction() {
    for (Object* doomed : objectsToDestroy(targets, destroyOnlyChildren)) doomed->destroy();
}

void ActionInstantiateGameObject::StartAction() {
    if (instantiateObject && spawn) instantiate(instantiateObject, spawn->pose());
}

void ActionMakeChildOffTransform::StartAction() {
    if (child && parent) child->setParent(parent.get());
}

void ActionLerpToPosition::StartAction() {
    if (!transformToLerp || !target) return;
    if (startPosition) transformToLerp->setPosition(startPosition->position());
    run(glide());
}

// The start pose and scale are fixed once, while the target is read anew at each step, so a moving
// target is still met. With seconds = 2, the step at 0.5 stands a quarter of the way. With seconds
// at 0 the loop is skipped and the object jumps to the target.
Routine ActionLerpToPosition::glide() {
    const Pose from = transformToLerp->pose();
    const Vec3 fromScale = transformToLerp->localScale();
    // Either object may be destroyed during the wait, so both are tested again before each step.
    for (float elapsed = 0; elapsed < seconds && transformToLerp && target; elapsed += kStep) {
        const float t = elapsed / seconds;
        transformToLerp->setPose(
            {blend(from.position, target->position(), t), blend(from.rotation, target->rotation(), t)});
        transformToLerp->setLocalScale(blend(fromScale, target->localScale(), t));
        co_await nextStep();
    }
    // The last t in the loop is below 1, so this closes the remaining gap.
    if (transformToLerp && target) transformToLerp->setPose(target->pose());
}

} // namespace game
