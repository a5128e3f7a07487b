/*
 * Finds the event in front of the camera and runs it by a tap or a hold, and runs others when
 * their volume is entered. A routine looks on a timer, sets the HUD and stores what it saw in
 * `lastEvent`. A tap runs a plain event at once, while a hold fills the bar in steps: each step
 * calls the wait event's `Action`, which asks back through `IsActionReady` and so grows the bar,
 * until a full bar lets its actions run.
 */
#include "game/player/interaction.h"

#include "engine/physics/physics.h"
#include "game/common/carrying.h"
#include "game/common/localization.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {
namespace {

bool isBlockedByHeavyItem(const Event& event) {
    const auto* inventory = event.limitForHeavy ? ofLocalPlayer<Carrier>(event.runtime()) : nullptr;
    return inventory && inventory->carriesHeavyItem();
}

} // namespace

// A plain event is taken out of `lastEvent` as it runs, so a second tap does nothing until the
// next look finds it again.
void CameraLookAtEventTrigger::EventAction() {
    if (!lastEvent || isBlockedByHeavyItem(*lastEvent)) return;
    // A tap must not add up to a hold.
    if (!lastEvent->IsWaitEvent()) std::exchange(lastEvent, nullptr)->Action();
}

bool CameraLookAtEventTrigger::IsActionReady() {
    if (isBarFull()) return true;
    // Ten steps of a tenth must reach the end exactly.
    const float next = progressBarr->value() + sliderSpeed;
    progressBarr->setValue(next > progressBarr->maxValue - 1e-4f ? progressBarr->maxValue : next);
    return false;
}

void CameraLookAtEventTrigger::StartEventProgress() {
    if (!lastEvent || !lastEvent->IsWaitEvent() || isBlockedByHeavyItem(*lastEvent)) return;
    progressBarr->object().setActive(true);
    eventProgressRoutine.run(fillBar());
}

void CameraLookAtEventTrigger::StopEventProgress() {
    progressBarr->object().setActive(false);
    progressBarr->setValue(progressBarr->minValue);
    eventProgressRoutine.stop();
}

void CameraLookAtEventTrigger::onDisable() {
    looking.stop();
    // This also stops a hold in progress, since `show(nullptr)` ends in `StopEventProgress`, which
    // needs the bar to be there still.
    if (progressBarr) show(nullptr);
}

Routine CameraLookAtEventTrigger::keepLooking() {
    for (;;) {
        show(lookedAt());
        co_await seconds(timeBetweenCheck);
    }
}

Event* CameraLookAtEventTrigger::lookedAt() const {
    // Wide enough to take a small thing lying on the floor without the aim on its very edge.
    constexpr float kItemGrace = 0.06f;
    const Physics& physics = shared<Physics>();
    const Ray view{position(), object().forward()};
    if (const auto hit = physics.raycast(view, maxDistance, hitLayer))
        if (auto* event = hit->object().get<Event>()) return event;
    // The wider cast takes only items, and only if the item is the first thing it touches; other
    // events need the exact aim.
    const auto near = physics.sphereCast(view, kItemGrace, maxDistance, hitLayer);
    return near && near->object().get<Carriable>() ? near->object().get<Event>() : nullptr;
}

void CameraLookAtEventTrigger::show(Event* event) {
    for (const Ref<Object>& element : EventUI)
        if (element) element->setActive(event != nullptr);
    if (!event) return StopEventProgress();
    lastEvent = event;
    if (isBlockedByHeavyItem(*event))
        discription->text = Localize(runtime(), handsFullDiscription);
    else if (event->Discription.empty())
        discription->text = Localize(runtime(), defaultDiscription);
    else
        discription->text = event->Discription;
}

Routine CameraLookAtEventTrigger::fillBar() {
    // The steps fall due by the clock and not one a frame, so that a slow phone is not made to hold longer.
    const float start = now();
    for (int done = 0;; co_await nextFrame()) {
        // The first step falls due at once. At a rate of 0.04 s, 0.1 s into the hold gives
        // int(2.5) + 1 = 3 steps, and a late frame makes up the missed ones in this loop.
        for (const int due = int((now() - start) / eventProgressUpdateRate) + 1; done < due; ++done) {
            if (!lastEvent || !lastEvent->IsWaitEvent()) co_return StopEventProgress();
            lastEvent->Action();
            if (isBarFull()) {
                // The step that fills the bar does not run the event; this extra call finds the
                // bar full and does.
                lastEvent->Action();
                co_return StopEventProgress();
            }
        }
    }
}

void waitEventLimiter::change(bool& button, bool state) {
    button = state;
    if (!cameraLookAtEvent->lastEvent) return;
    // With left held the bar fills; pressing right too empties it, and letting either go starts it
    // again from the bottom.
    leftButton != rightButton ? cameraLookAtEvent->StartEventProgress()
                              : cameraLookAtEvent->StopEventProgress();
}

void WaitEvent::Action() {
    auto* trigger = ofLocalPlayer<CameraLookAtEventTrigger>(runtime());
    if (trigger && trigger->IsActionReady()) CallActions();
}

void OnTriggerEnterEvent::onTriggerEnter(Collider& other) {
    if (counts(other)) CallActions();
}

void OnTriggerEnterEvent::onTriggerExit(Collider& other) {
    if (counts(other)) callIfSet(onExitEvent);
}

bool OnTriggerEnterEvent::counts(const Collider& other) const {
    return (isLocalPlayerBody(other) || (forItems && other.object().get<Carriable>())) &&
           !isBlockedByHeavyItem(*this);
}

} // namespace game
