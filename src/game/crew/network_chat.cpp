/*
 * Passes crew messages between the host and the phones. A command reaches the host, which checks
 * whose player it concerns where that matters, and then calls every client or just the asker. The
 * receiving methods do little themselves: they look up the local player's chat or roster and hand
 * the data on, or drop it when there is none yet. Two paths end a client's game with a pop-up: the
 * host's farewell to all, and a message to one client that also stops its network.
 */
#include "game/crew/network_chat.h"

#include "game/common/interface_actions.h"
#include "game/common/localization.h"
#include "game/crew/body.h"
#include "game/crew/chat.h"
#include "game/crew/roster.h"
#include "game/sync/local_player.h"
#include "game/sync/player_anchors.h"

namespace game {

void NetworkChat::LocalShowPopUpMessage(std::string title, std::string message) {
    showPopUp(runtime(), crossScenePopUpPrefab, std::move(title), std::move(message));
}

// The wait lets the leaver's player object vanish first, since rosters recognise a leaver by an
// empty reference.
void NetworkChat::removeLeaversSoon() {
    constexpr float kDelay = 0.5f;
    after(kDelay, [this] { RpcRemoveClientFromList(); });
}

void NetworkChat::onStartServer() {
    shared<HostFarewell>().connect(*this, [this](const std::string& words) { RpcShowPopUpMessage(words); });
}

void NetworkChat::receiveLine(const std::string& message, bool isDeadChat, Vec3 senderPosition) {
    if (auto* chat = ofLocalPlayer<ClientChat>(runtime()))
        chat->ReciveMessage(message, isDeadChat, senderPosition);
}

// The host's own phone gets this call too and must not be told that it was disconnected.
void NetworkChat::showDisconnected(const std::string& message) {
    if (isServer()) return;
    LocalShowPopUpMessage(Localize(runtime(), "Disconnected!"), message);
    // The host closes right after it says so; the end of the link then needs no word of its own.
    network().expectLinkEnd();
}

void NetworkChat::leaveWith(const std::string& message) {
    showDisconnected(message);
    // The stop destroys every spawned object before another message is read: the ship goes, and this channel
    // with it, so nothing more of this game reaches a phone that was sent away.
    network().stop();
}

// A client can announce only its own player; anything else is dropped without an answer.
void NetworkChat::relayNewcomer(Connection& sender, Ref<Identity> player, const std::string& nickname,
                                int playerId, const std::string& voiceId) {
    if (isOwnPlayer(sender, player)) RpcAddClientToList(player, nickname, playerId, voiceId);
}

// Newcomers are listed as not spectating; a change of that comes later through setSpectatorStatus.
void NetworkChat::addNewcomer(Ref<Identity> player, const std::string& nickname, int playerId,
                              const std::string& voiceId) {
    if (auto* roster = ClientsInLobby::local(runtime()))
        roster->AddClientToList(player, nickname, playerId, false, voiceId);
}

// Answers the asker alone, one call per entry, with the spectator status each player has now.
void NetworkChat::sendRoster(Connection& sender) {
    if (const auto* roster = ClientsInLobby::local(runtime()))
        for (const ClientInfo& entry : roster->Clients)
            TargetRpcAddClientToList(sender, entry.networkIdentity, entry.Nickname, entry.playerId,
                                     entry.isSpectator, entry.VoiceId);
}

void NetworkChat::addEarlierPlayer(Ref<Identity> player, const std::string& nickname, int playerId,
                                   bool isSpectator, const std::string& voiceId) {
    auto* roster = ClientsInLobby::local(runtime());
    // The list holds the asker too, but their own entry comes from addNewcomer, like everyone
    // else's.
    if (roster && player != network().localPlayer())
        roster->AddClientToList(player, nickname, playerId, isSpectator, voiceId);
}

void NetworkChat::removeLeavers() {
    if (auto* roster = ClientsInLobby::local(runtime())) roster->RemoveClientFromList();
}

void NetworkChat::relaySpectatorStatus(Connection& sender, Ref<Identity> player, bool status) {
    if (isOwnPlayer(sender, player)) RpcSetClientSpectatorStatus(player, status);
}

void NetworkChat::setSpectatorStatus(Ref<Identity> player, bool status) {
    if (auto* roster = ClientsInLobby::local(runtime())) roster->SetSpactatorStatus(player, status);
}

// Lets a player have only their own body removed.
void NetworkChat::destroyBodies(Connection& sender, Ref<Identity> player) {
    if (isOwnPlayer(sender, player)) destroyBodiesOf(runtime(), player);
}

} // namespace game
