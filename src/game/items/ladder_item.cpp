#include "game/items/ladder_item.h"

#include "engine/physics/rigid_body.h"
#include "game/items/inventory.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {

void ladderItem::OnLocalPickUp() {
    if (!object().require<InventoryItem>().isInLocalSlot()) return;
    owned = true;
    CmdPickUpLadder();
    closeLadder();
}

void ladderItem::OnUse() {
    auto* inventory = ofLocalPlayer<Inventory>(runtime());
    if (!owned || !inventory || inventory->heldItem() != object().get<InventoryItem>()) return;
    const Object& player = inventory->playerMovement->object();
    inventory->DropItemFromSlot();
    CmdUseLadder(dropPoint(player), player.rotation());
}

std::optional<Hit> ladderItem::cast(Vec3 from, Vec3 direction, float reach) const {
    return shared<Physics>().raycast({from, direction}, reach, {groundLayer, Triggers::Ignore});
}

Vec3 ladderItem::dropPoint(const Object& player) const {
    constexpr float kBeforeWall = 0.15f, kDeepest = 100;
    const Vec3 from = player.position(), ahead = player.forward();
    const Vec3 base = from + ahead * (cast(from, ahead, dropDistance) ? kBeforeWall : dropDistance);
    const auto ground = cast(base, kDown, kDeepest);
    return ground ? ground->point + kUp * dropOffset : from + ahead * kBeforeWall + kDown;
}

void ladderItem::deploy(Vec3 point, Quat rotation) {
    if (object().require<InventoryItem>().holder()) return;
    lerpCoroutine.run(slide({point, glm::normalize(rotation)}));
    RpcUseLadder();
}

void ladderItem::relayPickUp() {
    // Somebody who lost it to a quicker hand may report only after that player has set it up.
    if (!object().require<InventoryItem>().holder()) return;
    lerpCoroutine.stop();
    RpcPickUpLadder();
}

Routine ladderItem::slide(Pose goal) {
    constexpr float kRate = 0.12f;
    const Pose start = object().pose();
    co_await eachStep(kRate, [&](float t) {
        object().setPose({blend(start.position, goal.position, t), blend(start.rotation, goal.rotation, t)});
    });
    RpcPlayDropSound();
}

Routine ladderItem::openThenClose() {
    // All through the wait: after a stall the pick-up can reach the host with the drop, and replace the body.
    Ref<RigidBody> body;
    for (const float began = now(); !body || now() - began < delayBeforeOpen; co_await nextStep()) {
        body = object().get<RigidBody>();
        if (body && !body->isKinematic()) body->setKinematic(true);
    }
    if (!std::exchange(isOpen, true)) openLadderCoroutine.run(open());
    co_await seconds(delayBeforeClose);
    callIfSet(closeAlarmEvent);
    co_await seconds(alarmDelay);
    closeLadder();
    if (!isServer()) co_return;
    if (body) body->setKinematic(false);
    RpcCloseEvent();
}

Routine ladderItem::open() {
    constexpr float kUnlatching = 0.2f, kExtending = 1, kHeadroom = 0.35f, kTeetering = 0.6f;
    callIfSet(useEvent);
    co_await seconds(kUnlatching);
    for (float time = 0; time < kExtending; time += kStep) {
        if (cast(ladderEdge->position(), ladderEdge->up(), kHeadroom)) {
            animator->setFloat(extendAnimationSpeed, 0);
            break;
        }
        co_await nextStep();
    }
    co_await seconds(kTeetering);
    killPlayerTrigger->setActive(true);
    if (isServer()) co_await tipOver();
}

Routine ladderItem::tipOver() {
    constexpr int kSteps = 20;
    const float reach = length();
    const float yaw = eulerAngles(object().rotation()).y;
    const auto tilt = [&](int step) {
        object().setRotation(blend(euler(1, yaw, 0), euler(90, yaw, 0), clamp01(float(step) / kSteps)));
    };
    for (int step = 0; step < kSteps; co_await nextStep()) {
        if (cast(ladderBottom->position(), ladderBottom->up(), reach) ||
            cast(ladderEdge->position(), -ladderEdge->up(), reach)) {
            tilt(step - 1);
            break;
        }
        tilt(++step);
    }
    RpcHitFloorEvent();
    standingLength = reach;
}

void ladderItem::hitFloor() {
    if (isOpen) callIfSet(hitFloorEvent);
}

void ladderItem::onStandingChanged(float, float hostLength) {
    if (hostLength == 0) return closeLadder();
    // In the opening's place, which on a client that is behind would still switch the trigger on.
    if (!object().require<InventoryItem>().isInLocalSlot()) openLadderCoroutine.run(stand(hostLength));
}

Routine ladderItem::stand(float hostLength) {
    constexpr float kNearEnough = 0.15f;
    killPlayerTrigger->setActive(false);
    if (!std::exchange(isOpen, true)) callIfSet(useEvent);
    animator->setFloat(extendAnimationSpeed, 1);
    while (length() < hostLength - kNearEnough) co_await nextFrame();
    animator->setFloat(extendAnimationSpeed, 0);
    callIfSet(standEvent);
}

void ladderItem::closeLadder() {
    openLadderCoroutine.stop();
    if (!std::exchange(isOpen, false)) return;
    if (isServer()) standingLength = 0;
    callIfSet(closeEvent);
    animator->setFloat(extendAnimationSpeed, 1);
    killPlayerTrigger->setActive(false);
}

void ladderItem::putAway() {
    waitToCloseCoroutine.stop();
    closeLadder();
}

void climbTrigger::onTriggerStay(Collider& other) {
    if (!isLocalPlayerBody(other)) return;
    controller = other.object().get<FP_Controller>();
    float& slopeLimit = controller->controller->slopeLimit;
    if (float& normal = shared<Normal>().defaultSlopeLimit; normal == 0) normal = slopeLimit;
    slopeLimit = maxSlopeLimit;
    controller->SetWeightCoef(angleBetween(kUp, object().up()) / maxSlopeLimit);
}

void climbTrigger::onTriggerExit(Collider& other) {
    if (isLocalPlayerBody(other)) release();
}

/// The dead leave a volume without an exit.
void climbTrigger::onStep() {
    if (controller && !controller->object().isActive()) release();
}

void climbTrigger::release() {
    const Ref<FP_Controller> climber = std::exchange(controller, nullptr);
    if (!climber) return;
    climber->controller->slopeLimit = shared<Normal>().defaultSlopeLimit;
    // Weighed anew, since something may have been dropped or picked up on the way.
    if (auto* inventory = ofLocalPlayer<Inventory>(runtime())) inventory->SetTotalWeight();
}

} // namespace game
