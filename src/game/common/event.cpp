/*
 * Runs lists of actions in order, on request or when an event is enabled or disabled.
 */
#include "game/common/event.h"

#include <stdexcept>

namespace game {

void startActions(const ActionList& actions) {
    // By index, because an action may add to the list.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Component* entry = actions[i].get();
        if (!entry) continue;
        // `Component` and `IAction` are unrelated bases, so only a run-time cast can get from one
        // to the other.
        auto* action = dynamic_cast<IAction*>(entry);
        if (!action) throw std::logic_error(readableName(typeid(*entry)) + " is not an action");
        action->StartAction();
    }
}

void Event::CallActions() {
    guarded([this] { startActions(actionsToPerform); });
}

void Event::Action() {
    if (object().isActive()) CallActions();
}

void Event::onEnable() {
    if (actionOnStart) CallActions();
}

void Event::onDisable() {
    // Not through `Action`, which does nothing on an inactive object.
    if (actionsOnDisable) CallActions();
}

} // namespace game
