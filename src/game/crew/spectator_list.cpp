/*
 * Shows who is spectating, picks the living player whom the camera follows, and lets the host
 * notice that nobody is left alive. Enabling and disabling announce the local player's status
 * through the network chat. The rows are refilled from the roster on each update, which also
 * replaces a followed player who has gone. `currentPlayerTarget` is an index into that same
 * roster, and an empty target name stands for no choice yet.
 */
#include "game/crew/spectator_list.h"

#include "engine/physics/character_controller.h"
#include "engine/voice/voice_chat.h"
#include "game/crew/network_chat.h"
#include "game/crew/roster.h"
#include "game/crew/spectator.h"
#include "game/items/registry.h"

namespace game {

Routine SpectatorInfo::watchVoice() {
    constexpr float kInterval = 0.4f;
    for (;;) {
        // Looked up anew on each round, so a row that has been given to another player, or a voice
        // chat that appears late, is picked up within 0.4 seconds.
        const auto* comms = find<VoiceChat>();
        const VoiceState* channel = comms ? comms->findPlayer(VoiceName) : nullptr;
        speakerImg->setActive(channel && channel->isSpeaking());
        co_await seconds(kInterval);
    }
}

void SpectatorPlayerList::UpdateListView() {
    const auto* roster = ClientsInLobby::local(runtime());
    if (!isLive() || !roster) return;
    // Rows are reused from the top, so all go off first and those left over stay hidden.
    // Spectators beyond the last row are not shown.
    for (const Ref<SpectatorInfo>& row : spectatorInfos) row->object().setActive(false);
    auto row = spectatorInfos.begin();
    for (const ClientInfo& entry : roster->Clients) {
        if (!entry.isSpectator || row == spectatorInfos.end()) continue;
        (*row)->nickName->text = entry.Nickname;
        (*row)->VoiceName = entry.VoiceId;
        (*row++)->object().setActive(true);
    }
    if (!controller->TargetPlayer) { // the one who was followed has left the game
        // Falls back to the local player first, so the camera still has a target if the swipe
        // finds nobody alive.
        followNobody();
        SwipeTargetPlayerLeft();
    }
    CheckIfSomeoneIsAlive();
}

void SpectatorPlayerList::CheckIfSomeoneIsAlive() {
    // The dead have their character controller switched off, so finding none means that no one is
    // alive. The flag keeps later updates from starting the mourning and the item cleanup again.
    if (!shared<Network>().isServer() || everybodyDead || find<CharacterController>()) return;
    everybodyDead = true;
    run(mourn());
    if (auto* registry = AllSpawnableItems::instance(runtime())) registry->CmdDestroyAllInventoryItems(false);
}

void SpectatorPlayerList::onEnable() {
    announce(true);
    run(chooseFirstTarget());
}

void SpectatorPlayerList::onDisable() {
    announce(false);
    everybodyDead = false;
    followNobody();
}

void SpectatorPlayerList::followNobody() {
    currentPlayerTarget = 0;
    targetNickname->text.clear();
    controller->TargetPlayer = localPlayer;
}

void SpectatorPlayerList::announce(bool isSpectator) const {
    const auto* networkChat = find<NetworkChat>();
    const Ref myIdentity = shared<Network>().localPlayer();
    if (!networkChat || !myIdentity) return;
    networkChat->CmdSetClientSpectatorStatus(myIdentity, isSpectator);
    if (!isSpectator) networkChat->CmdDestroyMyRagdoll(myIdentity);
}

Routine SpectatorPlayerList::chooseFirstTarget() {
    co_await seconds(delayBeforeStartTraking);
    // A name is already there if the player swiped during the delay, and that choice stands.
    if (targetNickname->text.empty()) SwipeTargetPlayerLeft();
}

Routine SpectatorPlayerList::mourn() {
    co_await seconds(delayBeforeStartTraking);
    callIfSet(EverybodyDeadEvent);
}

void SpectatorPlayerList::swipe(int direction) {
    const std::vector<ClientInfo>& clients = Ref(ClientsInLobby::local(runtime()))->Clients;
    const int count = int(clients.size());
    // All the way round: the only one alive may be the entry that the count starts from.
    for (int tried = 1; tried <= count; ++tried) {
        // Adding `count` after the first remainder keeps the index from going negative: from 0 to
        // the left among 4 entries, -1 becomes 3, and the fourth try comes back to 0. With an
        // empty roster the loop never runs, so there is no division by zero.
        const int index = ((currentPlayerTarget + direction * tried) % count + count) % count;
        const ClientInfo& entry = clients[index];
        if (entry.isSpectator || !entry.networkIdentity || entry.networkIdentity->isLocalPlayer()) continue;
        controller->TargetPlayer =
            Ref(entry.networkIdentity->object().getInChildren<CharacterController>(Inactive::Include))
                ->object();
        targetNickname->text = entry.Nickname;
        currentPlayerTarget = index;
        return;
    }
}

void ActionNobodyAlive::StartAction() {
    if (const auto* tag = find<NobodyAliveTag>(Inactive::Include))
        tag->object().require<Event>().CallActions();
}

} // namespace game
