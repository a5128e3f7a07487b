#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

class InventoryItem;
class ScanMarkInfoHolder;

/// One for each phone (`shared`); only the host's is ever raised.
struct RagdollEvents {
    /// The dead player, and the item object of their fresh body.
    Signal<Identity&, Object&> OnRagdollInit;

    void ReportInit(Identity& player, Object& body) const { OnRagdollInit(player, body); }
};

/// Has the host spawn a body where the local player stands.
class ragdollActivation : public Networked, public IAction {
public:
    Template ragdoll;
    bool useOnTrigger = false;

    void StartAction() override;

private:
    void onTriggerEnter(Collider& other) override;
    void spawnBody(Connection& sender, Vec3 position, Quat rotation, Ref<Identity> player);

public:
    Command<Vec3, Quat, Ref<Identity>> CmdSpawn{this, Sender::AnyClient, &ragdollActivation::spawnBody};
};

/// Inside a body item. The item's own rigid body is the trunk; on the host the limbs dangle from it whenever
/// it is free to fall, and are stiff while somebody or something holds it.
class RagdollInit : public Networked {
public:
    /// Hidden until the body is posed.
    Ref<Object> mesh;
    /// Shown on the dead player's phone only.
    Ref<Object> deathEffect;
    /// In the order of `PlayerArmatureTag::TargetBones`; the first is the hips.
    std::vector<Ref<Object>> ragdollTargetBones;
    Ref<ScanMarkInfoHolder> scanMark;
    /// The dead player.
    Synced<Ref<Identity>> TargetIdentity{this};

    Object& item() const { return identity().object(); }

private:
    void onStartServer() override;
    void onStartClient() override;
    void onStep() override;
    Routine setUp();
    Routine showName();
    void copyPose(const Identity& player);
    void startSpectating();
    void follow(Connection& sender, Ref<Object> parent);

    Synced<bool> isAlreadyInnit{this};
    Command<Ref<Object>> CmdSetParent{this, Sender::AnyClient, &RagdollInit::follow};
    Ref<Component> limbsHangFrom;
    bool isLimp = false;
};

/// On the host. With no player, it destroys the bodies of those who have left.
void destroyBodiesOf(Runtime& runtime, const Ref<Identity>& player);

} // namespace game
