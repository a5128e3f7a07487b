/*
 * The server runs the spider as a chain of routines: it wanders and lays webs, goes home, climbs a
 * wall and waits there until wake starts a chase, which ends in going home again. The root walks
 * with navMeshAgent, while the body can leave it and climb by physics. onWall says that the two
 * may be apart, and dropToFloor brings them together. Webs grow once placed and alert the spider
 * when touched or hit.
 */
#include "game/enemies/bunker_spider.h"

#include "engine/physics/physics.h"
#include "game/lighting/fixed_appliers.h"

namespace game {

void BunkerSpider::onStartServer() {
    FacilityEnemyBase::onStartServer();
    spiderWallClimb = object().getInChildren<Spider>(Inactive::Include);
    spiderRb = body().require<RigidBody>();
    nestPoint = position();
    // The body's place on the root, to which dropToFloor brings it back after a climb.
    spiderLocalInitPoint = body().localPosition();
    run(nesting());
}

void BunkerSpider::onStep() {
    constexpr float interval = 0.33f, minDistance = 0.1f;
    // spiderWallClimb is set in onStartServer, so without that call nothing is measured here. More
    // than 0.1 moved in about 0.33 seconds, or some 0.3 a second, counts as walking.
    if (!spiderWallClimb || now() - lastTimeExecuted <= interval) return;
    const Vec3 before = std::exchange(lastPosition, body().position());
    walkingAnimationSpeed = distance(before, lastPosition) > minDistance ? 1 : 0;
    lastTimeExecuted = now();
}

void BunkerSpider::onWalkingSpeedChanged(float, float speed) {
    animator->setFloat("walkSpeed", speed);
    speed > 0 ? walkAudioLoop->play() : walkAudioLoop->stop();
}

Routine BunkerSpider::nesting() {
    constexpr int kShortest = 60, kLongest = 90, kShortestGap = 9, kLongestGap = 18;
    // Nothing can be spawned, or called on the clients, before the spider itself is out.
    co_await nextFrame();
    RpcSetAgroTriggerActive(true);
    walking.run(Wandering());
    // The time is checked only between webs, so the last gap runs out in full and nesting may end
    // up to about 18 seconds late.
    for (const float end = now() + float(random().integer(kShortest, kLongest)); now() < end;) {
        layWeb();
        co_await seconds(float(random().integer(kShortestGap, kLongestGap)));
    }
    walking.stop();
    co_await idle();
}

void BunkerSpider::layWeb() {
    constexpr int kTilt = 25;
    const Template web = random().pick(webPrefabs);
    const Vec3 angles{random().integer(-kTilt, kTilt), random().integer(0, 360),
                      random().integer(-kTilt, kTilt)};
    network().spawn(instantiate(web, {position(), euler(angles)}));
}

Routine BunkerSpider::idle() {
    constexpr float kClimbTime = 1.7f;
    RpcSetAgroTriggerActive(true);
    co_await walkTo(nestPoint);
    // A root that walked on would drag the body off its wall.
    while (navMeshAgent->hasPath()) co_await nextFrame();
    StopMoving();
    faceNearestWall();
    // Set before the climb begins, so that a spider woken halfway up still brings its body down
    // first.
    onWall = true;
    spiderWallClimb->setEnabled(true);
    spiderRb->setKinematic(false);
    for (const float start = now(); now() - start < kClimbTime; co_await nextStep())
        stride(spiderWallClimb->alongGround(body().forward()));
    spiderWallClimb->setEnabled(false);
}

/// It comes home through one doorway, and straight ahead there is often another.
void BunkerSpider::faceNearestWall() {
    constexpr int kDirections = 8;
    constexpr float kAboveFurniture = 2;
    float nearest = INFINITY;
    for (int i = 0; i < kDirections; ++i) {
        const Quat heading = euler(0, 360.0f * float(i) / kDirections, 0);
        // The nearest hit so far is also the length of the next ray, so anything it hits is closer
        // and needs no comparison. After a wall at 5, a later one at 7 is not hit. With no wall at
        // all the body keeps its heading.
        const auto wall =
            shared<Physics>().raycast({position() + kUp * kAboveFurniture, heading * kForward}, nearest,
                                      {spiderWallClimb->walkableLayer, Triggers::Ignore});
        if (!wall) continue;
        nearest = wall->distance;
        body().setRotation(heading);
    }
}

void BunkerSpider::stride(Vec3 direction) {
    spiderWallClimb->walk(direction);
    spiderWallClimb->turn(direction);
}

void BunkerSpider::wake() {
    if (isDead) return;
    // The old routine must end before the chase begins, or both would steer the spider. onWall
    // keeps its value and tells agro where the body was left.
    stopRoutines();
    run(agro());
}

Routine BunkerSpider::agro() {
    constexpr float kChaseTime = 35, kInterval = 0.3f, kCalmDownTime = 4;
    RpcSetAgroTriggerActive(false);
    if (onWall) co_await climbFromWall();
    walking.run(FollowClosestPlayer(kNoTimeLimit, false));
    // The larger of the two distances decides, so either one can end the chase: with a limit of
    // 25, a player 30 away ends it even when the nest is 5 away. Otherwise it ends after 35
    // seconds.
    for (const float start = now(); now() - start < kChaseTime; co_await seconds(kInterval))
        if (std::max(distanceTo(nestPoint), distanceToClosestPlayer()) >= loseInterestDistance) break;
    walking.stop();
    setDestination(nestPoint);
    // The trigger stays off during these seconds, since idle is what switches it on again.
    co_await seconds(kCalmDownTime);
    co_await idle();
}

Routine BunkerSpider::climbFromWall() {
    constexpr float kLongest = 3, kNearEnough = 2;
    spiderWallClimb->setEnabled(true);
    // Ends after 3 seconds even if the body has not come near; dropToFloor covers the distance
    // that is left.
    for (const float start = now(); now() - start < kLongest && distanceTo(body().position()) > kNearEnough;
         co_await nextStep())
        stride(normalized(position() - body().position()));
    co_await dropToFloor();
}

Routine BunkerSpider::dropToFloor() {
    constexpr float kRate = 0.08f;
    spiderWallClimb->setEnabled(false);
    spiderRb->setKinematic(true);
    // Turning and warping the root carries the body along. Its pose in the world is therefore
    // saved first and put back afterwards, so that the root moves under a body that seems to stay
    // still.
    const Pose aloft = body().pose();
    object().setRotation(euler(0, eulerAngles(aloft.rotation).y, 0));
    // At its own height: from a ceiling, the nearest ground may be the floor above.
    navMeshAgent->warp({aloft.position.x, position().y, aloft.position.z});
    body().setPose(aloft);

    const Vec3 from = body().localPosition();
    const auto settle = [&](float progress) {
        // Halfway through, the body is midway between where it hung and its usual place on the
        // root, and its rotation is midway too.
        body().setLocalPosition(blend(from, spiderLocalInitPoint, progress));
        body().setRotation(blend(aloft.rotation, object().rotation(), progress));
    };
    co_await eachStep(kRate, settle);
    onWall = false;
}

void BunkerSpider::showAttack() {
    constexpr float kWalking = 0.15f;
    if (isDead) return;
    // onStep sets the speed to either 0 or 1, so the threshold only has to lie between them.
    networkAnimator->RepeatTriggeredAnimation(walkingAnimationSpeed > kWalking ? "walkingAttack"
                                                                               : "standingAttack");
}

void BunkerSpider::OnDeath() {
    if (!isServer()) return;
    // Comes before the drop is started, which it would otherwise stop as well. Once isDead is set,
    // wake and showAttack do nothing.
    stopRoutines();
    StopMoving();
    networkAnimator->SetTrigger("die");
    if (onWall) run(dropToFloor());
    navMeshAgent->setEnabled(false);
    isDead = true;
}

void SpiderWeb::onStart() {
    bunkerSpider = find<BunkerSpider>();
    run(grow());
}

Routine SpiderWeb::grow() {
    constexpr float kRate = 0.06f;
    // The light first: it is measured at points that shrink with the web.
    for (auto* applier : object().allInChildren<DoorsLightProbeApplyer>()) applier->ApplyLightProbe();
    const auto resize = [&](float size) { object().setLocalScale(Vec3(size)); };
    // The web stays at size zero for a frame and then grows to its full size.
    resize(0);
    co_await nextFrame();
    co_await eachStep(kRate, resize);
}

void SpiderWeb::OnWebTriggered() {
    if (bunkerSpider) bunkerSpider->CmdWebTrigged();
}

void SpiderWeb::OnHit() {
    if (!isServer()) return;
    // A hit alerts the spider in the same way as a touch, before the web is destroyed.
    OnWebTriggered();
    network().destroy(object());
}

} // namespace game
