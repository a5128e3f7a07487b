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
    bool isInTheWay(Object& door);
    Routine openAfterDelay(Ref<Event> openDoorEvent);
    Routine giveUpAfterGrace();

    /// What the last path planned said, and what it was planned for: a monster that waits at a door asks
    /// the same question every step.
    struct Verdict {
        Ref<Object> door;
        Mat4 doorPlace;
        Vec3 from, to;
        std::uint64_t navigationRevision = 0;
        bool isInTheWay = false;
    };

    /// In the last physics step.
    Ref<Object> touchedDoor;
    std::optional<Verdict> lastVerdict;
    RoutineSlot delayBuffer{this};
    RoutineSlot stopDelayCoroutine{this};
};

} // namespace game
