#include "game/items/jetpack.h"

#include "game/common/layers.h"
#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/player/ladder.h"
#include "game/sync/local_player.h"
#include "game/sync/player_anchors.h"

namespace game {

void Jetpack::PickUp() {
    if (!item->isInLocalSlot()) return;
    isWornHere = true;
    CmdSetParent(network().localPlayer());
    putOn(network().localPlayer()->object());
}

void Jetpack::Drop() {
    if (isServer()) currentTargetPlayer = nullptr;
    takeOff();
}

void Jetpack::StartUse() {
    if (!isWornHere || useJetpackCashe.isRunning()) return;
    callIfSet(localStartUsingEvent);
    useJetpackCashe.run(fly());
}

void Jetpack::StopUse() {
    if (!useJetpackCashe.isRunning()) return;
    callIfSet(localStopUsingEvent);
    useJetpackCashe.stop();
    applyInertia.run(fall());
}

void Jetpack::onStartClient() {
    // A late joiner is given the wearer's object in the same frame, but maybe after this one.
    after(0, [this] { OnNewParent({}, currentTargetPlayer); });
}

void Jetpack::onStep() {
    if (pilot && !pilot->object().isActive()) land();
    if (!isWornHere || item->isInLocalSlot()) return;
    // It has left the slots without a drop: given up, or lost to a quicker hand.
    takeOff();
    OnNewParent({}, currentTargetPlayer);
}

void Jetpack::onDisable() {
    // Its events may be going with it, so they cannot be asked to do this.
    if (pilot) pilot->setEnabled(true);
    land();
}

void Jetpack::onDestroy() {
    if (centralBone) centralBone->destroy();
}

void Jetpack::OnNewParent(Ref<Identity>, Ref<Identity> wearer) {
    if (wearer && !wearer->isLocalPlayer() && !isWornHere) putOn(wearer->object());
}

void Jetpack::setWearer(Connection& sender, Ref<Identity> wearer) {
    if (wearer && wearer->owner() == &sender && item->holder() == &wearer->object())
        currentTargetPlayer = wearer;
}

void Jetpack::setBoneParrent(Object& anchor) {
    if (!centralBone) return;
    centralBone->setParent(&anchor);
    centralBone->setPose(anchor.pose());
}

void Jetpack::putOn(const Object& player) {
    setBoneParrent(*player.require<InfoItemHolder>().ActiveItemsPoints.at(item->parentIndex));
}

void Jetpack::takeOff() {
    isWornHere = false;
    if (useJetpackCashe.isRunning()) land();
    if (!boneInitPoint || !centralBone) return;
    setBoneParrent(*boneInitPoint);
    changeLayerRecursively(*centralBone, object().layer());
}

Routine Jetpack::fly() {
    constexpr float kMomentumDivider = 1.5f;
    const Ref<Jetpack> last = std::exchange(shared<InUse>().activeJetpack, this);
    if (last && last != this) {
        last->applyInertia.stop();
        last->pilot = nullptr;
    }
    pilot = ofLocalPlayer<FP_Controller>(runtime());
    if (!applyInertia.isRunning()) currentVelocity = pilot->controller->velocity() / kMomentumDivider;
    applyInertia.stop();
    const Ref look = pilot->object().require<FP_CameraLook>();
    look->UseHeadBob = false;

    for (; pilot; co_await nextStep()) {
        pilot->setEnabled(false);
        const Vec3 target = look->PlayerHead->up() * speed / Vec3{1, verticalSpeedDevider, 1};
        currentVelocity = moveTowards(currentVelocity, target, acceleration * kStep);
        if (moveWearer()) currentVelocity = {};
    }
}

Routine Jetpack::fall() {
    for (; pilot && !pilot->controller->isGrounded(); co_await nextStep()) {
        // A ladder that is caught on the way down gives the controls back itself.
        if (Ladder::isUsing(runtime())) continue;
        if (pilot->isEnabled()) break;
        currentVelocity.y += gravity * kStep;
        moveWearer();
        currentVelocity = moveTowards(currentVelocity, Vec3{}, fallingAcceleration * kStep);
    }
    land();
}

bool Jetpack::moveWearer() {
    CharacterController& localController = *pilot->controller;
    const Touched touched = localController.move(currentVelocity * kStep);
    if (!touched.sides) return touched.below;
    const float sidewaysSpeed = std::max(std::abs(currentVelocity.x), std::abs(currentVelocity.z));
    if (sidewaysSpeed > minVelosityToTakeDamage && now() - lastTimeTakeHit > minIntervalBetweenDamage)
        callIfSet(takeDamageEvent);
    currentVelocity = localController.velocity();
    lastTimeTakeHit = now();
    return touched.below;
}

void Jetpack::land() {
    useJetpackCashe.stop();
    applyInertia.stop();
    currentVelocity = {};
    const Ref<FP_Controller> landed = std::exchange(pilot, nullptr);
    if (!landed) return;
    landed->object().require<FP_CameraLook>().UseHeadBob = true;
    if (isLive()) callIfSet(localLandEvent);
}

} // namespace game
