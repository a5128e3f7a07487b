/*
 * Actions that scene data sets up and an event or another action starts through StartAction. Their
 * public fields are the settings, filled in before the start, and some can be redirected later
 * through a setter. Two plain components at the end need no start: they hold a rotation for as
 * long as they run.
 */
#pragma once

#include "game/common/event.h"

namespace game {

// Switches objects on or off: all the targets, or one picked at random on each start. An empty
// entry is passed over.
class ActionSetGameobjectActivity : public PlainAction {
public:
    std::vector<Ref<Object>> targets;
    bool state = false;
    // Overrides state: each target gets the opposite of its own switch.
    bool flipSelfActivity = false;
    bool changeOneRandom = false;

    void StartAction() override;

private:
    void change(const Ref<Object>& target);
};

// The same for a single component, which is enabled or disabled while its object stays as it is.
class ActionSetMonobiheaviorActivity : public PlainAction {
public:
    Ref<Component> script;
    bool state = false;
    bool flipCurrentState = false;

    void StartAction() override;
};

class ActionChangeLayer : public PlainAction {
public:
    Ref<Object> target;
    // Must name an existing layer, or StartAction throws.
    std::string targetLayerName = "NewLayer";
    bool changeRecursivly = false;

    void StartAction() override;
};

/// The targets up to the first empty entry, or their direct children.
std::vector<Object*> objectsToDestroy(const std::vector<Ref<Object>>& targets, bool onlyChildren);

class ActionDestroyGameObjects : public PlainAction {
public:
    std::vector<Ref<Object>> targets;
    bool destroyOnlyChildren = false;

    void StartAction() override;
};

/// Makes a copy on this phone alone.
class ActionInstantiateGameObject : public PlainAction {
public:
    Template instantiateObject;
    Ref<Object> spawn;

    void StartAction() override;
};

class ActionMakeChildOffTransform : public PlainAction {
public:
    // Both references must be set, or the start does nothing.
    Ref<Object> child;
    Ref<Object> parent;

    void StartAction() override;
    void SetParent(Ref<Object> newParent) { parent = newParent; }
};

/// Moves an object onto a target that may itself be moving.
class ActionLerpToPosition : public PlainAction {
public:
    Ref<Object> target;
    Ref<Object> transformToLerp;
    // Optional: the object is put here before the glide; without it, the glide begins where the
    // object stands.
    Ref<Object> startPosition;
    float seconds = 3;

    void StartAction() override;
    void SetTarget(Ref<Object> newTarget) { target = newTarget; }

private:
    Routine glide();
};

/// On this phone alone.
class ActionLoadScene : public PlainAction {
public:
    int sceneIndexToLoad = 0;

    void StartAction() override { runtime().scenes().load(sceneIndexToLoad); }
};

// Copies the local rotation, so the two objects match in the world only if their parents are
// turned alike.
class copyTransformRotation : public Component {
public:
    Ref<Object> target;
    Ref<Object> transformToChange;

private:
    void onStep() override { transformToChange->setLocalRotation(target->localRotation()); }
};

// Resets the rotation on every frame, which undoes any turn that a parent passes on.
class KeepZeroRotation : public Component {
    void onFrame() override { object().setRotation({}); }
};

} // namespace game
