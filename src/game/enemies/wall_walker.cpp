/*
 * Holds a body to the surface ahead of or below it and steers it after a player. In each physics
 * step the spider feels for ground, swings its up axis towards the normal it found, and pushes
 * itself against that normal. The controller's step reads the same stored normal to shape its
 * heading, then moves and turns the spider. The visible body is placed separately, once a frame,
 * around a rest point that was fixed in the object's space at creation.
 */
#include "game/enemies/wall_walker.h"

#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "game/player/controller.h"

namespace game {
namespace {

/// Blends the direction along an arc, and the length along a line.
Vec3 swing(Vec3 from, Vec3 to, float t) {
    // A vector without length has no direction to turn, so it is blended in a straight line: this
    // is how a resting spider gathers speed.
    if (normalized(from) == Vec3() || normalized(to) == Vec3()) return blend(from, to, t);
    return blend(Quat(), turnBetween(from, to), t) * normalized(from) * blend(length(from), length(to), t);
}

} // namespace

void Spider::onCreate() {
    if (const Vec3 scale = object().localScale(); scale != Vec3(scale.y))
        log().warn("The xyz scales of the Spider are not equal. Please make sure they are. The scale of the "
                   "spider is defaulted to be the Y scale and a lot of values depend on this scale.");
    rb = object().require<RigidBody>();
    downRayRadius = downRaySize * getColliderRadius();
    downRay = SphereCast(position(), -object().up(), downRayLength * getColliderLength(), downRayRadius,
                         object(), object());
    forwardRay = SphereCast(position(), object().forward(), forwardRayLength * getColliderLength(),
                            forwardRaySize * getColliderRadius(), object(), object());
    bodyY = inverse(body->rotation()) * object().up();
    bodyDefaultCentroid =
        object().toLocal(body->position() + object().up() * (getScale() * bodyOffsetHeight));
}

void Spider::onStep() {
    constexpr float kPercentOfGravity = 0.0981f;
    // Without a hit the defaults hold, world up and an infinite distance, so the spider rights
    // itself and falls.
    grdInfo = GroundCheck();
    const float rate =
        grdInfo.rayType == RayType::ForwardRay ? forwardNormalAdjustSpeed : groundNormalAdjustSpeed;
    const Vec3 up = swing(object().up(), grdInfo.groundNormal, rate * kStep);
    object().setRotation(lookAlong(cross(projectedOnPlane(object().right(), up), up), up));
    // The push goes against the ground's normal, not towards world down, which keeps it on a
    // ceiling. A multiplier of 100 at scale 1 gives 9.81.
    if (grdInfo.distanceToGround > gravityOffDistance * getColliderRadius())
        rb->addForce(-grdInfo.groundNormal * (kPercentOfGravity * gravityMultiplier * getScale()));
}

void Spider::onFrame() {
    // Raised by 1, the sine runs from 0 to 2, so the body swells to one side of its rest point and
    // returns.
    const float breath = breathing ? std::sin(2 * kPi * now() / breathePeriod) + 1 : 0;
    body->setPosition(getDefaultCentroid() +
                      (body->rotation() * bodyY) * (breatheMagnitude * getColliderRadius() * breath));
}

Spider::groundInfo Spider::GroundCheck() const {
    if (!groundCheckOn) return {};
    // Ground ahead wins over ground below, so a wall can be climbed while the floor is still
    // underfoot.
    if (const groundInfo ahead = feel(forwardRay, RayType::ForwardRay); ahead.isGrounded) return ahead;
    return feel(downRay, RayType::DownRay);
}

Spider::groundInfo Spider::feel(const SphereCast& ray, RayType rayType) const {
    const auto hit = ray.castRay(shared<Physics>(), {walkableLayer, Triggers::Ignore});
    if (!hit) return {};
    const Vec3 center = object().toWorld(capsuleCollider->center());
    return {true, normalized(hit->normal), distance(center, hit->point) - getColliderRadius(), rayType};
}

void Spider::move(Vec3 direction, float speed) {
    constexpr float kStridePerSpeed = 0.0004f, kLongestStride = 0.99f;
    if (direction == Vec3()) return;
    const Vec3 heading = normalized(direction);
    const float facing = clamp01(dot(heading, object().forward()));
    // Squaring the facing punishes sidesteps: 60 degrees off gives 0.5, and so a quarter of the
    // stride; 90 degrees or more gives none.
    const float stride = getScale() * speed * kStridePerSpeed * clamp01(length(direction)) * facing * facing;
    // A longer step could outrun the feeler below it.
    const float longest = kLongestStride * downRayRadius;
    // With a drag of 0.8, a fifth of the way to the new stride is covered in each call.
    currentVelocity = swing(currentVelocity, heading * std::min(stride, longest), 1 - walkDrag);
    object().translate(currentVelocity);
}

void Spider::turn(Vec3 goal) {
    const Vec3 heading = normalized(projectedOnPlane(goal, object().up()));
    // A goal along the up axis leaves no heading on the ground plane, so the rotation stays.
    if (heading == Vec3()) return;
    object().setRotation(turnTowards(object().rotation(), lookAlong(heading, object().up()), turnSpeed));
}

Vec3 Spider::alongGround(Vec3 direction) const {
    const Vec3 axis = object().right();
    // For a wall dead ahead the normal lies 90 degrees from up about the right axis, and that same
    // turn takes forward to straight up.
    return normalized(turnAbout(axis, signedAngle(object().up(), getGroundNormal(), axis)) * direction);
}

void SpiderController::onStart() {
    constexpr float kDelay = 2;
    after(kDelay, [this] {
        object().keepAcrossLoads();
        if (const auto* player = find<FP_Controller>()) followTarget = player->object();
    });
}

void SpiderController::onStep() {
    constexpr float kHoldToGround = 0.6f;
    const auto& keys = shared<Input>();
    spider->groundCheckOn = !keys.isDown(Key::Space);
    // Zero until the delayed search finds a player, so the spider stands still until then.
    const Vec3 way = followTarget ? followTarget->position() - position() : Vec3();
    const bool walks = length(way) > minFollowDistance;
    animator->setFloat("walkSpeed", walks ? 1 : 0);
    if (!walks) return stepsLoop->stop();
    if (!stepsLoop->isPlaying()) stepsLoop->play();

    const Vec3 heading = swing(object().forward(), normalized(way), deltaTime() * smoothTurnSpeed);
    const Vec3 level = normalized(projectedOnPlane(heading, spider->getGroundNormal()));
    const Vec3 input = spider->alongGround(blend(heading, level, kHoldToGround));
    // Moving comes before turning, so the stride is judged by the facing from before this turn.
    keys.isDown(Key::Shift) ? spider->run(input) : spider->walk(input);
    spider->turn(input);
}

} // namespace game
