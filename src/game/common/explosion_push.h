#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {
using namespace engine;

/// Blows the rigid bodies in its trigger volume away from its centre.
class ActionExplosionPush : public Component {
public:
    float explosionForce = 10;

private:
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override {
        auto* body = other.object().get<RigidBody>();
        if (!body) return;
        body->setKinematic(false);
        body->addImpulse(normalized(other.position() - position()) * explosionForce);
    }
};

} // namespace game
