#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// On the host, unless it is disabled: every so often it sends a worm up under the first player who stands
/// on sand. It has an object to itself, which goes with its last attack.
class spawnSandWorm : public Networked {
public:
    Template sandWorm;
    float rotationMaxLimit = 180;
    /// The seconds between two attempts.
    float maxDelay = 80;
    float minDelay = 40;
    int maxAtacksAmount = 0;

private:
    void onStart() override;
    Routine spawnAttack();
    void attackSomebodyOnSand();

    /// When the next attempt is due.
    float lastTimeAttemptedAtack = 0;
};

/// Bites once, as it starts: the local player on each phone, and monsters and loose items on the host.
class SandWormMouth : public Networked {
public:
    float sphereCastRadius = 2;
    /// On the phone of a player who is caught.
    Ref<Event> OnTriggerEvent;

private:
    void onStart() override;
    void swallow(Object& prey);
    Routine lerp(Ref<Object> target);

    std::vector<Ref<Object>> targets;
};

/// Has each bone trail the one before it, with its up axis towards that.
class SandWormBonesRotation : public Component {
public:
    float moveSpeed = 10;
    /// The head first.
    std::vector<Ref<Object>> bones;

private:
    void onStart() override { innitDistance = distance(bones.at(0)->position(), bones.at(1)->position()); }
    void onStep() override;

    float innitDistance = 0;
};

} // namespace game
