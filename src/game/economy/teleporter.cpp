/*
 * A press on the teleporter's button goes to the server, which starts the effect on the peers and
 * counts a synced cooldown. The selector keeps a synced target from the roster, and TeleportToShip
 * first fixes that target in SelectTarget and later moves it in TeleportTarget, as a living player
 * or as a body. A separate action goes the other way: the server picks a point in the facility and
 * the asking client moves its own player there.
 */
#include "game/economy/teleporter.h"

#include "engine/physics/rigid_body.h"
#include "game/common/localization.h"
#include "game/common/markers.h"
#include "game/crew/body.h"
#include "game/economy/terminal.h"
#include "game/enemies/giant.h"
#include "game/items/inventory.h"
#include "game/items/item_actions.h"
#include "game/player/controller.h"
#include "game/player/ladder.h"
#include "game/player/player_actions.h"
#include "game/player/push.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"
#include "game/world/facility_generator.h"

namespace game {

void TeleporterButton::UseButton() {
    constexpr float kBetweenPresses = 2;
    // Limits presses on this peer alone; the shared cooldown is checked by startUse. The time
    // starts at minus infinity, so the first press passes.
    if (now() - lastTimePressed < kBetweenPresses) return;
    lastTimePressed = now();
    CmdOnButtonPressed();
}

void TeleporterButton::startUse() {
    // A count in progress means the cooldown is running, and the press is dropped.
    if (timePassed != 0) return;
    RpcWaitToCooldown();
    // It goes on counting while the teleporter is put away.
    runDetached(countCooldown());
}

Routine TeleporterButton::countCooldown() {
    for (const float began = now(); timePassed < timeout;) {
        timePassed += 1;
        // Waits for a whole second counted from the start, so that late wake-ups do not add up: if
        // the third second is due at began + 3 and it is now began + 2.1, the wait is 0.9.
        co_await seconds(began + float(timePassed) - now());
    }
    timePassed = 0;
}

void TeleporterButton::showCooldown(int, int passed) {
    // With a timeout of 120 and 30 passed the prompt reads 90s. The reset to zero at the end hides
    // the object.
    delayEvent->Discription = fmt::format("{}s", timeout - passed);
    delayEvent->object().setActive(passed != 0);
}

const ClientInfo* SelectTargetToTeleport::GetTargetInfo() const {
    return clientsInLobby && target.get() ? clientsInLobby->entryOf(target) : nullptr;
}

void SelectTargetToTeleport::onStartClient() {
    clientsInLobby = ClientsInLobby::local(runtime());
    // The roster may not exist yet, so this method calls itself again after each delay until it
    // finds one.
    if (!clientsInLobby) return after(initDelay, [this] { onStartClient(); });
    clientsInLobby->OnClientsInfoChange.connect(*this, &Self::refresh);
    refresh();
}

void SelectTargetToTeleport::refresh() {
    // With no valid target, as at the start or after the target has left, the server takes the
    // first of the crew. That change calls refresh again, which then finds an entry and writes the
    // text.
    if (const ClientInfo* entry = GetTargetInfo())
        targetText->text =
            LanguageConstants::GetSuportedLocalization(runtime(), targetTextKey) + "\n" + entry->Nickname;
    else if (isServer() && clientsInLobby && !clientsInLobby->Clients.empty())
        setTarget(clientsInLobby->Clients.front().networkIdentity);
}

void SelectTargetToTeleport::step(int direction) {
    if (!clientsInLobby || clientsInLobby->Clients.empty()) return;
    const std::vector<ClientInfo>& crew = clientsInLobby->Clients;
    const ClientInfo* entry = GetTargetInfo();
    // Without an entry the step is counted from index 0.
    const auto index = entry ? entry - crew.data() : 0;
    // Adding the size keeps the sum from going negative: from index 0 in a crew of 4, a step of -1
    // gives (0 - 1 + 4) % 4 = 3.
    CmdChangeTarget(crew[(index + direction + std::ssize(crew)) % std::ssize(crew)].networkIdentity);
}

void SelectTargetToTeleport::setTarget(Ref<Identity> player) {
    if (player && clientsInLobby && clientsInLobby->entryOf(player)) target = player;
}

void TeleportToShip::SelectTarget() {
    const ClientInfo* entry = targetToTeleportSelector->GetTargetInfo();
    // Kept for TeleportTarget, so that a press on the selector between the two steps does not
    // change who is moved.
    selectedTarget = entry ? entry->networkIdentity : nullptr;
    if (!selectedTarget) return;
    const Component* anchor = selectedTarget->object().getInChildren<PlayerPush>();
    // For a dead target the particles go on the body, and without a body there are none.
    if (isTargetDead()) anchor = targetsBody();
    if (anchor) instantiate(selectedTargetParticle, anchor->object().pose(), &anchor->object());
}

void TeleportToShip::TeleportTarget() {
    if (!selectedTarget) return;
    if (isTargetDead())
        fetchBody();
    else if (selectedTarget->isLocalPlayer())
        fetchLocalPlayer();
}

bool TeleportToShip::isTargetDead() const {
    const auto* roster = ClientsInLobby::local(runtime());
    const ClientInfo* entry = roster ? roster->entryOf(selectedTarget) : nullptr;
    return entry && entry->isSpectator;
}

InventoryItem* TeleportToShip::targetsBody() const {
    for (const RagdollInit* body : findAll<RagdollInit>(Inactive::Include))
        if (body->netId() && body->TargetIdentity.get() == selectedTarget) return itemOn(body->item());
    return nullptr;
}

void TeleportToShip::fetchLocalPlayer() {
    // Whatever could hold the player to the old place is ended before the move: the body and items
    // carried, the terminal, a ladder and the giant's meal.
    const Ref inventory = ofLocalPlayer<Inventory>(runtime());
    if (const InventoryItem* held = inventory->heldItem(); held && held->object().get<RagdollInit>())
        inventory->DropItemFromSlot();
    callIfSet(localDropAllItemsEvent);
    if (const auto* terminal = find<ComputerTag>()) callIfSet(terminal->ExitComputer);
    for (Ladder* ladder : findAll<Ladder>()) ladder->StopClimb();
    Giant::IsEatingPlayer(runtime()) = false;
    teleportPlayer(inventory->playerMovement->object(), destinationPoint->position());
}

void TeleportToShip::fetchBody() {
    InventoryItem* body = targetsBody();
    if (!body) return;
    // The peer whose player holds the body has to let go of it, while the host does the moving.
    if (auto* inventory = ofLocalPlayer<Inventory>(runtime()); inventory && inventory->heldItem() == body)
        inventory->DropItemFromSlot();
    // One with a parent is in a monster's grip.
    if (isServer() && !body->object().parent()) run(moveBody(body));
}

Routine TeleportToShip::moveBody(Ref<InventoryItem> body) {
    constexpr float kWaitForDrop = 0.6f;
    // The body can be placed only once it has a RigidBody, which is looked for at each step. If
    // none appears within 0.6 seconds, the body stays where it is.
    for (const float began = now(); body && now() - began < kWaitForDrop; co_await nextStep()) {
        auto* trunk = body->object().get<RigidBody>();
        if (!trunk) continue;
        body->object().setPosition(destinationPoint->position());
        // Otherwise it would arrive with the speed it had before.
        trunk->setVelocity({});
        break;
    }
}

bool ActionTeleportPlayerInDungeon::hasDestination(Runtime& runtime) {
    const auto* generator = runtime.find<FacilityGenerator>();
    return generator && generator->GenerationDone();
}

void ActionTeleportPlayerInDungeon::choosePoint(Connection& sender) {
    // Only the client that asked gets an answer. Until the facility has been generated there is
    // none, and the player stays.
    if (hasDestination(runtime())) TargetRpcTeleport(sender, find<FacilityGenerator>()->GetRandomePoint());
}

void ActionTeleportPlayerInDungeon::teleport(Vec3 point) {
    constexpr float kAboveFloor = 1.2f;
    const auto* player = ofLocalPlayer<FP_Controller>(runtime());
    if (!player) return;
    if (dropAllItemsAction) dropAllItemsAction->StartAction();
    teleportPlayer(player->object(), point + kUp * kAboveFloor);
    run(keepOffTheMap(player->object()));
}

/// The host is about to tie whoever has left the ship to the map, which the facility does not move with.
Routine ActionTeleportPlayerInDungeon::keepOffTheMap(Ref<Object> player) {
    constexpr float kWatch = 0.9f, kUnderground = 200;
    // The tie may come at any moment of these 0.9 seconds, so it is looked for in each frame. More
    // than 200 from the map counts as being in the facility.
    for (const float began = now(); player && now() - began < kWatch; co_await nextFrame())
        if (const auto* map = find<mapTag>();
            map && distance(player->position(), map->position()) > kUnderground)
            player->root().require<NetworkParenting>().UnSetParent();
}

} // namespace game
