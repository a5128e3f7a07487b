/*
 * Opens a door after a monster's volume has touched it long enough, and holds the monster's agent
 * while its path leads through that door. Contacts start the timer, and a lost contact stops it
 * only after a grace period. Each step uses up the last contact noted, so the agent is released
 * once touching ends.
 */
#include "game/enemies/door_opening.h"

#include "engine/physics/collider.h"
#include "game/world/grid.h"

namespace game {

void OpenDoorTrigger::onTriggerStay(Collider& other) {
    const auto* door = other.object().get<DungeonDoorTag>();
    if (!door) return;
    touchedDoor = other.object();
    stopDelayCoroutine.stop();
    // Further contacts leave a running timer alone, or it would never finish.
    if (!delayBuffer.isRunning()) delayBuffer.run(openAfterDelay(door->OpenDoorEvent));
}

void OpenDoorTrigger::onTriggerExit(Collider& other) {
    if (other.object().get<DungeonDoorTag>() && delayBuffer.isRunning())
        stopDelayCoroutine.run(giveUpAfterGrace());
}

void OpenDoorTrigger::onStep() {
    const Ref<Object> door = std::exchange(touchedDoor, nullptr);
    agent->isBlocked = door && agent->isLive() && isInTheWay(*door);
}

bool OpenDoorTrigger::isInTheWay(Object& door) {
    const Navigation& navigation = shared<Navigation>();
    const Verdict asked{door, door.matrix(), agent->position(), agent->destination(), navigation.revision()};
    if (lastVerdict && lastVerdict->door == asked.door && lastVerdict->doorPlace == asked.doorPlace &&
        lastVerdict->from == asked.from && lastVerdict->to == asked.to &&
        lastVerdict->navigationRevision == asked.navigationRevision)
        return lastVerdict->isInTheWay;

    // Stored with a verdict of false, which stands unless a crossing is found below.
    lastVerdict = asked;
    const auto path = navigation.calculatePath(asked.from, asked.to, agent->kind);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 from = door.toLocal(path.corners[i - 1]), to = door.toLocal(path.corners[i]);
        // The door's plane is z = 0 in its own space. Depths 2 and 1 lie on one side and are
        // skipped; 2 and -1 cross it two thirds of the way along.
        if (from.z * to.z > 0) continue;
        const Vec3 crossing = blend(from, to, fractionBetween(from.z, to.z, 0));
        if (length(crossing) < GenerationConstants::kDoorwayWidth) return lastVerdict->isInTheWay = true;
    }
    return false;
}

Routine OpenDoorTrigger::openAfterDelay(Ref<Event> openDoorEvent) {
    co_await seconds(secondsToOpenDoor);
    if (openDoorEvent) openDoorEvent->Action();
}

Routine OpenDoorTrigger::giveUpAfterGrace() {
    constexpr float kGrace = 0.6f;
    co_await seconds(kGrace);
    delayBuffer.stop();
}

} // namespace game
