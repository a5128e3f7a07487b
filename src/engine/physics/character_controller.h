#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// One contact of a moving character controller.
struct ControllerHit {
    Collider& collider;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;
};

/// Where a move met something.
struct Touched {
    bool below = false;
    bool sides = false;
    bool above = false;
};

/// An upright capsule that walks: it slides along walls, climbs steps and gentle slopes, and keeps to the
/// ground on the way down. It knows no gravity of its own. Setting its object's position teleports it.
class CharacterController : public CapsuleCollider {
public:
    /// The gap that it keeps to everything.
    static constexpr float kSkin = 0.02f;

    explicit CharacterController(float radius = 0.5f, float height = 2, Vec3 center = {})
        : CapsuleCollider(radius, height, center) {}

    /// The steepest slope that it walks up, in degrees.
    float slopeLimit = 45;
    float stepOffset = 0.3f;

    /// Moves as far as it can, then calls `onControllerHit` on its object for each contact, the ground last.
    /// A disabled controller does not move.
    Touched move(Vec3 delta);
    /// Whether the last move touched something below.
    bool isGrounded() const { return isGrounded_; }
    /// What the last move achieved. Within `onControllerHit` it is still that of the move before: the
    /// velocity of the impact.
    Vec3 velocity() const { return velocity_; }

    Pose pose() const override { return {object().toWorld(center()), {}}; }

private:
    Vec3 velocity_;
    bool isGrounded_ = false;
};

} // namespace engine
