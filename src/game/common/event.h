#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

/// Does one thing when it is started. One that takes time runs a routine and returns at once.
class IAction {
public:
    virtual void StartAction() {}

protected:
    ~IAction() = default;
};

/// The base of the actions that need no network.
class PlainAction : public Component, public IAction {};

/// Components that implement `IAction`.
using ActionList = std::vector<Ref<Component>>;

/// Starts each entry in order and skips the empty ones. Throws at an entry that is no action.
void startActions(const ActionList& actions);

/// An ordered list of actions: how scenes and templates wire one thing to the next.
class Event : public Component {
public:
    ActionList actionsToPerform;
    bool actionOnStart = false;
    bool actionsOnDisable = false;
    /// The prompt shown to a player who looks at it.
    std::string Discription;
    /// It cannot be used with a heavy item in the hands.
    bool limitForHeavy = false;

    /// A failing action ends the list with a log line; the caller goes on.
    void CallActions();
    /// `CallActions`, but only while the object is active.
    virtual void Action();
    /// True for an event whose button must be held.
    virtual bool IsWaitEvent() const { return false; }

private:
    void onEnable() override;
    void onDisable() override;
};

/// For the many events that scene data may leave unset.
inline void callIfSet(const Ref<Event>& event) {
    if (event) event->CallActions();
}

class OnCollisionEvent : public Component {};

} // namespace game
