#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

/// Pairs of doors between the moon and the facility. They move the local player, on that player's phone.
namespace game {

class FacilityGenerator;

class FireExitOutside : public Networked {
public:
    /// Where a player arrives in the facility; zero until the host has linked this door.
    Synced<Vec3> InsideFireExit{this};
    Ref<Component> ActionPlaySoundForAllPlayers;
    /// Unique among the scene's outdoor doors.
    int Index = 0;
    /// Where a player who comes out arrives.
    Ref<Object> targetToTP;
    Ref<FacilityGenerator> facilityGeneration;
    /// Runs just before a player is moved inside.
    Ref<Event> teleportPlayerEvent;
    /// Runs instead when the facility had no dead end left for this door.
    Ref<Event> lockedEvent;

    void UseDoor();

private:
    bool isLinked() const;
    Routine enterWhenGenerated();
    void teleportToTargetDoor();
};

class FireExitInside : public Networked {
public:
    Ref<Component> ActionPlaySoundForAllPlayers;
    /// Where a player who comes in arrives.
    Ref<Object> target;
    /// That of its outdoor twin.
    Synced<int> Index{this};

    /// On the host: links the pair.
    void SetUp(FireExitOutside& outside);
    void TeleportToTargetDoor() { run(leave()); }

private:
    Routine leave();
};

} // namespace game
