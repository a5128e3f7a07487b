#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// Slows the local player whenever anything is in its volume; the volume's layer decides what can be.
class ActionSlowdownPlayer : public Component {
public:
    float slowDownCoef = 0.5f;

protected:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider&) override { restoreSpeed(); }
    /// To what the carried weight allows.
    void restoreSpeed() const;
};

/// Slows the local player while they are in its volume, and lets go of them when it goes away.
class SlowDownPlayerInTrigger : public ActionSlowdownPlayer {
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;

    bool isInTrigger = false;
};

/// Kills the monsters that enter its volume.
class KillEntitiesTrigger : public Networked {
    void onTriggerEnter(Collider& other) override;
};

} // namespace game
