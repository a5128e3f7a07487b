#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/casts.h"

namespace game {
using namespace engine;

/// Walks the rigid body of its object over floors, walls and ceilings, while it is enabled. It is steered
/// once in each physics step, and its sizes follow its object's scale.
class Spider : public Component {
public:
    /// At a scale of 1, a speed of 50 is a metre a second.
    float walkSpeed = 0;
    float runSpeed = 0;
    /// In degrees for each call of `turn`.
    float turnSpeed = 0;
    /// How much of its last step's movement it keeps, from 0 to 1.
    float walkDrag = 0;
    Ref<CapsuleCollider> capsuleCollider;
    /// In per cent of the world's.
    float gravityMultiplier = 0;
    /// How fast it tips to the ground below, and to the ground ahead.
    float groundNormalAdjustSpeed = 0;
    float forwardNormalAdjustSpeed = 0;
    LayerMask walkableLayer;
    /// In collider radii: ground this close does not pull.
    float gravityOffDistance = 0;

    /// What is seen of it.
    Ref<Object> body;
    float bodyOffsetHeight = 0;
    bool breathing = false;
    float breathePeriod = 1;
    /// In collider radii.
    float breatheMagnitude = 0;

    /// Its feelers: their lengths are in collider heights, and their sizes in collider radii.
    float forwardRayLength = 0;
    float downRayLength = 0;
    float forwardRaySize = 0.66f;
    float downRaySize = 0.9f;
    /// Off, it lets go and falls.
    bool groundCheckOn = true;

    // It moves fastest straight ahead, and not at all backwards.
    void walk(Vec3 direction) { move(direction, walkSpeed); }
    void run(Vec3 direction) { move(direction, runSpeed); }
    void turn(Vec3 goal);
    Vec3 getGroundNormal() const { return grdInfo.groundNormal; }
    /// Tips a direction as the body must tip to stand on its ground: up a wall that it has met.
    Vec3 alongGround(Vec3 direction) const;

private:
    enum class RayType { None, ForwardRay, DownRay };
    struct groundInfo {
        bool isGrounded = false;
        Vec3 groundNormal = kUp;
        float distanceToGround = INFINITY;
        RayType rayType = RayType::None;
    };

    void onCreate() override;
    void onStep() override;
    void onFrame() override;
    float getScale() const { return object().scale().y; }
    float getColliderRadius() const { return capsuleCollider->radius() * getScale(); }
    float getColliderLength() const { return capsuleCollider->height() * getScale(); }
    Vec3 getDefaultCentroid() const { return object().toWorld(bodyDefaultCentroid); }
    groundInfo GroundCheck() const;
    groundInfo feel(const SphereCast& ray, RayType rayType) const;
    void move(Vec3 direction, float speed);

    Ref<RigidBody> rb;
    float downRayRadius = 0;
    /// Which way the body breathes, in its own space.
    Vec3 bodyY;
    /// The last step's movement.
    Vec3 currentVelocity;
    Vec3 bodyDefaultCentroid;
    // They hang from the object, so they are made once.
    SphereCast downRay;
    SphereCast forwardRay;
    groundInfo grdInfo;
};

/// Has a `Spider` walk after the local player, from scene to scene.
class SpiderController : public Component {
public:
    Ref<Spider> spider;
    Ref<Animator> animator;
    Ref<SoundSource> stepsLoop;
    float smoothTurnSpeed = 8;
    float minFollowDistance = 3.4f;

private:
    void onStart() override;
    void onStep() override;

    Ref<Object> followTarget;
};

} // namespace game
