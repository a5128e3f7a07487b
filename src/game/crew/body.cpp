/*
 * Turns a dead player into a body that everyone sees. The dead player's phone asks the host
 * through CmdSpawn; the host replaces any earlier body and spawns one that carries the player in
 * TargetIdentity. On each phone the body then stays hidden until that player is known, the host
 * poses it, and it is shown. The player's own phone goes on to spectating, while the others put a
 * name on the scan mark. From then on the host alone switches the limbs between limp and stiff.
 */
#include "game/crew/body.h"

#include "engine/physics/rigid_body.h"
#include "game/common/markers.h"
#include "game/crew/losses.h"
#include "game/crew/network_chat.h"
#include "game/crew/roster.h"
#include "game/crew/spectator.h"
#include "game/items/item.h"
#include "game/items/scan_mark.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"

namespace game {

void ragdollActivation::StartAction() {
    if (const auto* controller = find<FP_Controller>())
        CmdSpawn(controller->position(), object().rotation(), controller->identity());
}

void ragdollActivation::onTriggerEnter(Collider& other) {
    if (useOnTrigger && isLocalPlayerBody(other)) StartAction();
}

// Runs on the host, which ignores a request made for somebody else's player. TargetIdentity is set
// before the spawn, so the body already has its player when it goes out.
void ragdollActivation::spawnBody(Connection& sender, Vec3 position, Quat rotation, Ref<Identity> player) {
    if (!isOwnPlayer(sender, player)) return;
    destroyBodiesOf(runtime(), player); // one each: bodies can be sold
    Object& body = instantiate(ragdoll, {position, rotation});
    Ref(body.getInChildren<RagdollInit>(Inactive::Include))->TargetIdentity = player;
    network().spawn(body);
}

void RagdollInit::onStartServer() {
    // When its carrier dies or leaves, the registry makes a fresh copy, which must be the same player's.
    item().require<InventoryItem>().OnReplaced.connect(*this, [this](InventoryItem& fresh) {
        const Ref heir = fresh.object().getInChildren<RagdollInit>(Inactive::Include);
        heir->TargetIdentity = TargetIdentity;
        // A copy that starts with this set goes straight to showName, so it is neither posed again
        // nor sends its player to spectate a second time.
        heir->isAlreadyInnit = true;
    });
}

void RagdollInit::onStartClient() {
    // Only the host moves the limbs by physics, so elsewhere their colliders are switched off.
    if (!isServer())
        for (const Ref<Object>& bone : ragdollTargetBones)
            if (auto* collider = bone->get<Collider>()) collider->setEnabled(false);
    runDetached(isAlreadyInnit ? showName() : setUp());
}

Routine RagdollInit::setUp() {
    mesh->setActive(false);
    while (!TargetIdentity.get()) co_await nextStep();
    if (isServer()) {
        copyPose(*TargetIdentity.get());
        shared<RagdollEvents>().ReportInit(*TargetIdentity.get(), item());
    }
    co_await nextStep();
    mesh->setActive(true);
    // Until this is set, onStep leaves the limbs alone, so they are not let loose while the pose
    // is being copied.
    isAlreadyInnit = true;
    // Tested again because the player may have left during the wait.
    if (TargetIdentity.get() && TargetIdentity->isLocalPlayer())
        startSpectating();
    else
        co_await showName();
}

// The roster may not list the player yet, so it asks again every 0.45 seconds, and gives up once
// the player is gone. The nickname is copied before the second wait, because the roster may change
// meanwhile and leave the entry pointer dangling.
Routine RagdollInit::showName() {
    constexpr float kRetryInterval = 0.45f;
    for (; TargetIdentity.get(); co_await seconds(kRetryInterval)) {
        const auto* roster = ClientsInLobby::local(runtime());
        const ClientInfo* entry = roster ? roster->entryOf(TargetIdentity) : nullptr;
        if (!entry) continue;
        // The mark fills itself from the item a frame after its start, and must not have the last word.
        const std::string nickname = entry->Nickname;
        co_await seconds(kRetryInterval);
        scanMark->Tittle = nickname;
        co_return;
    }
}

// Bone 0, the hips, is skipped: the item's own body is the trunk. Both lists must run in the same
// order, and at() throws if the body has fewer bones than the player.
void RagdollInit::copyPose(const Identity& player) {
    constexpr float kToppleSpin = 2.2f;
    const auto& bones = Ref(player.object().getInChildren<PlayerArmatureTag>(Inactive::Include))->TargetBones;
    // Rotations alone: the host's copy of the player lags behind the place where they died.
    for (std::size_t i = 1; i < bones.size(); ++i)
        ragdollTargetBones.at(i)->setLocalRotation(bones[i]->localRotation());
    if (auto* trunk = item().get<RigidBody>())
        trunk->setAngularVelocity(item().right() * (random().chance(0.5f) ? kToppleSpin : -kToppleSpin));
}

// The ride is asked for before the revival test, so the body travels with it even when the player
// is already back.
void RagdollInit::startSpectating() {
    if (const Ref<Object> ride = TargetIdentity->object().require<NetworkParenting>().parent)
        CmdSetParent(ride);
    if (!needsRevival(runtime())) return; // revived already, on a slow link
    SpectatorController::enter(runtime());
    shared<CrewLosses>().OnPlayerLost();
    if (auto* view = ofLocalPlayer<LookAtMyRagdoll>(runtime())) view->SetTarget(item());
    if (deathEffect) deathEffect->setActive(true);
}

// On the host: only the dead player's own phone may attach the body, and only while it has no
// parent yet.
void RagdollInit::follow(Connection& sender, Ref<Object> parent) {
    auto& parenting = item().require<NetworkParenting>();
    if (parent && isOwnPlayer(sender, TargetIdentity) && !parenting.parent)
        parenting.SetParent(*parent, false);
}

void RagdollInit::onStep() {
    if (!isServer() || !isAlreadyInnit) return;
    RigidBody* trunk = item().get<RigidBody>();
    // The trunk counts only while it is live, free to move and still holds the mesh; otherwise the
    // limbs go stiff.
    if (trunk && (!trunk->isLive() || trunk->isKinematic() || !mesh->isWithin(item()))) trunk = nullptr;
    // Nothing to do while the state holds. isLimp is compared too: if the trunk is destroyed,
    // limbsHangFrom turns empty by itself and would equal the null trunk, though the limbs are
    // still limp.
    if (limbsHangFrom == trunk && isLimp == bool(trunk)) return;
    limbsHangFrom = trunk;
    isLimp = trunk != nullptr;
    for (const Ref<Object>& bone : ragdollTargetBones) {
        auto* joint = bone->get<BallJoint>();
        if (!joint) continue;
        bone->require<RigidBody>().setKinematic(!isLimp);
        // Only the topmost joint of each limb hangs from the trunk; joints further down stay
        // linked as they are.
        if (!bone->parent()->get<BallJoint>()) joint->connectedBody = trunk;
    }
}

// A leaver's reference reads as null, so a null player matches exactly their bodies. Bodies
// without a netId are not spawned and are passed over.
void destroyBodiesOf(Runtime& runtime, const Ref<Identity>& player) {
    for (const RagdollInit* body : runtime.findAll<RagdollInit>(Inactive::Include))
        if (body->netId() && body->TargetIdentity.get() == player)
            runtime.shared<Network>().destroy(body->item());
}

} // namespace game
