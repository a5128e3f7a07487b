#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/common/event.h"

namespace game {

/// On the local player's camera: finds the `Event` that they look at, and uses it for the HUD's buttons.
class CameraLookAtEventTrigger : public Component {
public:
    float timeBetweenCheck = 0.2f;
    float maxDistance = 2;
    /// What each step adds to the hold bar.
    float sliderSpeed = 0.1f;
    float eventProgressUpdateRate = 0.04f;
    LayerMask hitLayer;
    /// Shown only while an event is in view.
    std::vector<Ref<Object>> EventUI;
    Ref<Slider> progressBarr;
    Ref<Text> discription;
    std::string defaultDiscription = "USE/INTERACT";
    std::string handsFullDiscription = "[HANDS FULL]";
    Ref<Event> lastEvent;

    /// A tap on a use button.
    void EventAction();
    /// True when the hold bar is full; otherwise it grows by a step.
    bool IsActionReady();
    void StartEventProgress();
    void StopEventProgress();

private:
    void onEnable() override { looking.run(keepLooking()); }
    void onDisable() override;
    Routine keepLooking();
    Event* lookedAt() const;
    Routine fillBar();
    void show(Event* event);
    bool isBarFull() const { return progressBarr->value() >= progressBarr->maxValue; }

    RoutineSlot looking{this};
    RoutineSlot eventProgressRoutine{this};
};

/// On the HUD's canvas: exactly one held use button fills the hold bar.
class waitEventLimiter : public Component {
public:
    Ref<CameraLookAtEventTrigger> cameraLookAtEvent;

    void LeftEventButtonPressed(bool state) { change(leftButton, state); }
    void RightEventButtonPressed(bool state) { change(rightButton, state); }

private:
    void change(bool& button, bool state);

    bool leftButton = false;
    bool rightButton = false;
};

/// An event that runs when the use button has been held until the bar is full.
class WaitEvent : public Event {
public:
    void Action() override;
    bool IsWaitEvent() const override { return true; }
};

/// An event that runs when the local player, or with `forItems` an item, enters its trigger volume.
class OnTriggerEnterEvent : public Event {
public:
    bool forItems = false;
    Ref<Event> onExitEvent;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    bool counts(const Collider& other) const;
};

} // namespace game
