#pragma once

#include "game/common/event.h"

namespace game {

/// Runs the events whose own objects are switched on, at once or after a delay.
class ActionRunEvents : public PlainAction {
public:
    std::vector<Ref<Event>> eventsToRun;
    float delay = 0;

    void StartAction() override;

private:
    Routine runLater();
    void runEvents();
};

/// Waits in real time, or for one physics step when there is no delay.
class ActionStartActionWithDelay : public PlainAction {
public:
    ActionList actionsToRun;
    float delay = 0;

    void StartAction() override { run(startLater()); }

private:
    Routine startLater();
};

class ActionCallEventBasedOnCameraDistance : public PlainAction {
public:
    float distance = 10;
    Ref<Event> targetEvent;
    Ref<Event> failedEvent;

    void StartAction() override;
};

/// Ignores the starts that follow a run too closely.
class ActionCallEventWithInterval : public PlainAction {
public:
    std::vector<Ref<Event>> targetEvents;
    ActionList targetActions;
    float interval = 0.1f;

    void StartAction() override;

private:
    float lastTimeCalled = 0;
};

/// Calls whatever scene data has bound to it: the way from an event to any method.
class ActionRunBoundEvents : public PlainAction {
public:
    Signal<> boundEvent;

    void StartAction() override { boundEvent(); }
};

class CallActionWithId : public Component {
public:
    ActionList actionsToPerform;
    /// The last one started: the first action on the object of the chosen entry.
    Ref<Component> action;

    /// Starts the first action on the object of that entry.
    void CallAction(int id);
};

/// Once the date has been reached, the event runs at every start, whatever the calendar says later.
class RunEventAfterDate : public Component {
public:
    Ref<Event> targetEvent;
    int targetDay = 10;
    int targetMonth = 1;
    int targetYear = 2026;

    void RunEvent();

private:
    void onStart() override;
};

} // namespace game
