#pragma once

#include "game/common/event.h"

namespace game {

/// A fixed ladder that the local player climbs with the stick. The get-off events give the controls back.
class Ladder : public Component {
public:
    Ref<Object> upPoint;
    Ref<Object> downPoint;
    /// The share of its length that a full stick climbs in each physics step.
    float climbSpeed = 0.01f;
    Ref<Event> getOffEventUp;
    Ref<Event> getOffEventDown;
    /// Runs when a climb is broken off from outside.
    Ref<Event> getOffLadder;

    /// The local player is on some ladder.
    static bool isUsing(Runtime& runtime) { return bool(runtime.shared<InUse>().ladder); }

    void ClimbUp() { begin(true); }
    void ClimbDown() { begin(false); }
    void GetOffLadder(bool isOppositePoint);
    /// Does nothing unless this ladder is being climbed.
    void StopClimb();

private:
    struct InUse {
        Ref<Ladder> ladder;
    };

    void onDisable() override { StopClimb(); }
    void begin(bool upwards);
    Routine climb(Ref<Object> from, Ref<Object> to);
    void end(const Ref<Event>& event);

    bool goesUp = true;
    RoutineSlot climbRoutine{this};
};

/// A volume at a ladder's foot or top that starts the climb when the local player walks into it.
class LadderTrigger : public Component {
public:
    Ref<Event> startClimbEvent;

private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace game
