/*
 * These actions decide when and whether other events and actions run: after a delay, by distance
 * to the camera, at most once per interval, by index, or from a date on. They do no work of their
 * own but hand over to Event::CallActions, callIfSet, startActions or another action's
 * StartAction. Only the date check keeps anything between sessions, in the stored settings.
 */
#include "game/common/routing_actions.h"

#include "engine/render/camera.h"
#include "engine/scene/handset.h"

namespace game {
namespace {

constexpr std::string_view kRunAfterDateKey = "RunedAfterDate";

} // namespace

void ActionRunEvents::StartAction() {
    delay > 0 ? run(runLater()) : runEvents();
}

Routine ActionRunEvents::runLater() {
    co_await seconds(delay);
    runEvents();
}

// Whether an event's object is on is asked here, after the delay, so one switched off in the
// meantime does not run.
void ActionRunEvents::runEvents() {
    for (const Ref<Event>& event : eventsToRun)
        if (event && event->object().isActiveSelf()) event->CallActions();
}

Routine ActionStartActionWithDelay::startLater() {
    co_await (delay > 0 ? realSeconds(delay) : nextStep());
    startActions(actionsToRun);
}

// A camera at exactly the distance counts as near. With no main camera, neither event is called.
void ActionCallEventBasedOnCameraDistance::StartAction() {
    if (const Camera* camera = Camera::main(runtime()))
        callIfSet(length(camera->position() - position()) <= distance ? targetEvent : failedEvent);
}

// With an interval of 0.5 and a run at 5.0, a start at 5.5 is ignored and one at 5.6 runs. Ignored
// starts do not move lastTimeCalled, so a steady stream of them cannot hold off the next run.
void ActionCallEventWithInterval::StartAction() {
    if (now() <= lastTimeCalled + interval) return;
    for (const Ref<Event>& event : targetEvents) callIfSet(event);
    startActions(targetActions);
    lastTimeCalled = now();
}

// An index out of range or an empty entry is ignored. The entry serves only to find its object.
void CallActionWithId::CallAction(int id) {
    if (id < 0 || id >= int(actionsToPerform.size()) || !actionsToPerform[id]) return;
    auto* found = actionsToPerform[id]->object().get<IAction>();
    if (!found) return;
    action = dynamic_cast<Component*>(found);
    found->StartAction();
}

void RunEventAfterDate::RunEvent() {
    callIfSet(targetEvent);
    stored().setInteger(kRunAfterDateKey, 1);
}

// The stored mark is tested first, so setting the calendar back after one run does not stop the
// event.
void RunEventAfterDate::onStart() {
    const CalendarTime today = runtime().device<Handset>()->localTime();
    if (stored().integer(kRunAfterDateKey) == 1 || today > CalendarTime{targetYear, targetMonth, targetDay})
        RunEvent();
}

} // namespace game
