/*
 * Notices on a player's own phone that a monster has touched them, reports the kill, and lets the
 * monster take the body that appears later. The touch and the body are linked by killedPlayer,
 * which is set from the phone's report and compared when a ragdoll spawns. TakeRagdollTrigger then
 * pulls the body in on the host, holds it for a set time, and drops or destroys it.
 */
#include "game/enemies/kill_trigger.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/common/constants.h"
#include "game/common/layers.h"
#include "game/crew/body.h"
#include "game/crew/network_chat.h"
#include "game/items/item.h"
#include "game/player/controller.h"

namespace game {
namespace {

// A held body is kinematic and has no active collider, so physics cannot pull it away from the
// pose it is given. The rigid body is optional, the item is not.
void setHeld(Object& body, bool isHeld) {
    if (auto* trunk = body.get<RigidBody>()) trunk->setKinematic(isHeld);
    body.require<InventoryItem>().ItemColider->setEnabled(!isHeld);
}

} // namespace

void TakeRagdollTrigger::onTriggerEnter(Collider& other) {
    grip(other.object());
}

void TakeRagdollTrigger::grip(Object& item) {
    const auto* loot = item.get<InventoryItem>();
    if (!loot || !isServer() || occupied || targetRagdoll == Ref(item)) return;
    // Set for items that are not bodies too, and kept after a release, so that a body just dropped
    // inside the trigger is not seized again at once.
    targetRagdoll = item;
    if (loot->itemName != Constants::BodyItemName) return;
    occupied = true;
    setHeld(item, true);
    item.setParent(&object());
    pulling.run(pullIn(item));
    after(secondsToDestroy, [this] { releaseRagdoll(); });
}

Routine TakeRagdollTrigger::pullIn(Ref<Object> body) {
    constexpr float kRate = 0.17f;
    const Pose from = body->pose();
    const auto place = [&](float progress) {
        // The body can be destroyed while it is being pulled in, so it is checked at each step.
        if (!body) return;
        body->setPose({blend(from.position, position(), progress),
                       blend(from.rotation, object().rotation(), progress)});
    };
    co_await eachStep(kRate, place);
}

void TakeRagdollTrigger::releaseRagdoll() {
    occupied = false;
    // Stopped first, or a pull still under way would go on moving the body after its release.
    pulling.stop();
    if (!targetRagdoll) return;
    if (!releaseOnTimeout) return network().destroy(*targetRagdoll);
    targetRagdoll->setParent(nullptr);
    // If somebody carries the body by now, its physics stay switched off.
    if (!targetRagdoll->require<InventoryItem>().carrying) setHeld(*targetRagdoll, false);
}

void KillTriger::onEnable() {
    shared<RagdollEvents>().OnRagdollInit.connect(*this, &KillTriger::OnRagdollSpawned);
}

void KillTriger::onDisable() {
    shared<RagdollEvents>().OnRagdollInit.disconnect(*this);
}

void KillTriger::onTriggerEnter(Collider& other) {
    if (!isLocalPlayerBody(other)) return;
    // A line that hits nothing has started inside the player.
    const auto hit = shared<Physics>().linecast(position(), other.position(),
                                                {{layers::kDefault, layers::kPlayer}, Triggers::Ignore});
    if (hit && !isLocalPlayerBody(*hit->collider)) return;
    // Sent before the kill is reported, so that the expected player is known by the time the body
    // appears.
    if (takeRagdoll) CmdSetKilledPlayer(network().localPlayer());
    callIfSet(killPlayer);
    reportKill();
}

// A phone can announce only its own player; any other is ignored.
void KillTriger::expectBodyOf(Connection& sender, Ref<Identity> player) {
    if (isOwnPlayer(sender, player)) killedPlayer = player;
}

void KillTriger::OnRagdollSpawned(Identity& targetPlayer, Object& ragdollItem) {
    if (!takeRagdoll || killedPlayer != Ref(targetPlayer)) return;
    // Should they be revived and die elsewhere, that body is not this monster's.
    killedPlayer = nullptr;
    takeRagdoll->grip(ragdollItem);
}

} // namespace game
