#pragma once

#include "engine/nav/nav_agent.h"
#include "game/common/markers.h"

namespace game {

/// A volume on a monster: it opens the door that it has touched for a while.
class OpenDoorTrigger : public Component {
public:
    float secondsToOpenDoor = 3;
    /// Paths lead through shut doors, so this is held up in front of one.
    Ref<NavAgent> agent;

private:
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onStep() override;
    bool isInTheWay(const Object& door) const;
    Routine openAfterDelay(Ref<Event> openDoorEvent);
    Routine giveUpAfterGrace();

    /// In the last physics step.
    Ref<Object> touchedDoor;
    RoutineSlot delayBuffer{this};
    RoutineSlot stopDelayCoroutine{this};
};

} // namespace game
