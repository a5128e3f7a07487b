#pragma once

#include "engine/ui/text.h"
#include "game/crew/roster.h"
#include "game/sync/network_actions.h"

namespace game {

class ActionDropAllItems;
class InventoryItem;

/// Runs the ship's teleporter on every peer, and then not again until the host has counted the cooldown.
class TeleporterButton : public Networked {
public:
    Ref<Event> useTeleporter;
    /// Its object is active during the cooldown, and its prompt is the time left.
    Ref<Event> delayEvent;
    /// In seconds.
    int timeout = 120;

    void UseButton();

private:
    void startUse();
    void use() { callIfSet(useTeleporter); }
    Routine countCooldown();
    void showCooldown(int before, int passed);

    float lastTimePressed = -INFINITY;
    /// Zero while it is ready.
    Synced<int> timePassed{this, 0, &TeleporterButton::showCooldown};
    Command<> CmdOnButtonPressed{this, Sender::AnyClient, &TeleporterButton::startUse};
    ClientCall<> RpcWaitToCooldown{this, &TeleporterButton::use};
};

/// Whom the teleporter fetches: one of the roster, whom anybody may change.
class SelectTargetToTeleport : public Networked {
public:
    Ref<WorldText> targetText;
    std::string targetTextKey = "Target:";
    float initDelay = 0.3f;

    void LeftButton() { step(-1); }
    void RightButton() { step(1); }
    /// Null when the target is not in the roster.
    const ClientInfo* GetTargetInfo() const;

private:
    using Self = SelectTargetToTeleport;

    void onStartClient() override;
    void refresh();
    void step(int direction);
    void onTargetChanged(Ref<Identity>, Ref<Identity>) { refresh(); }
    void setTarget(Ref<Identity> player);

    Ref<ClientsInLobby> clientsInLobby;
    Synced<Ref<Identity>> target{this, {}, &Self::onTargetChanged};
    Command<Ref<Identity>> CmdChangeTarget{this, Sender::AnyClient, &Self::setTarget};
};

/// Both steps run on every peer. A living target moves on their own phone; a body is moved by the host.
class TeleportToShip : public Networked {
public:
    Ref<SelectTargetToTeleport> targetToTeleportSelector;
    /// On a living target's phone, before they move.
    Ref<Event> localDropAllItemsEvent;
    Ref<Object> destinationPoint;
    Template selectedTargetParticle;

    void SelectTarget();
    void TeleportTarget();

private:
    /// Asked at each step, since the target may die between the two.
    bool isTargetDead() const;
    InventoryItem* targetsBody() const;
    void fetchLocalPlayer();
    void fetchBody();
    Routine moveBody(Ref<InventoryItem> body);

    Ref<Identity> selectedTarget;
};

/// Sends the local player, empty-handed, to a random place in the facility, if there is one.
class ActionTeleportPlayerInDungeon : public NetworkedAction {
public:
    Ref<ActionDropAllItems> dropAllItemsAction;

    static bool hasDestination(Runtime& runtime);
    void StartAction() override { CmdTpPlayer(); }

private:
    using Self = ActionTeleportPlayerInDungeon;

    void choosePoint(Connection& sender);
    void teleport(Vec3 point);
    Routine keepOffTheMap(Ref<Object> player);

    Command<> CmdTpPlayer{this, Sender::AnyClient, &Self::choosePoint};
    TargetCall<Vec3> TargetRpcTeleport{this, &Self::teleport};
};

} // namespace game
