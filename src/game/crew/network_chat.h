#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// The crew's message channel: chat lines, the roster's changes and the last words to a client. It is on the
/// ship, so it lasts as long as the game does.
class NetworkChat : public Networked {
public:
    /// The crew is on a moon.
    Synced<bool> GameIsInProgress{this};
    Template crossScenePopUpPrefab;

    void LocalShowPopUpMessage(std::string title, std::string message);
    /// On the host: has every roster drop those who are gone, once a disconnect has had time to take effect.
    void removeLeaversSoon();

private:
    void onStartServer() override;
    void receiveLine(const std::string& message, bool isDeadChat, Vec3 senderPosition);
    void showDisconnected(const std::string& message);
    void leaveWith(const std::string& message);

    void relayNewcomer(Connection& sender, Ref<Identity> player, const std::string& nickname, int playerId,
                       const std::string& voiceId);
    void addNewcomer(Ref<Identity> player, const std::string& nickname, int playerId,
                     const std::string& voiceId);
    void sendRoster(Connection& sender);
    void addEarlierPlayer(Ref<Identity> player, const std::string& nickname, int playerId, bool isSpectator,
                          const std::string& voiceId);
    void removeLeavers();
    void relaySpectatorStatus(Connection& sender, Ref<Identity> player, bool status);
    void setSpectatorStatus(Ref<Identity> player, bool status);
    void destroyBodies(Connection& sender, Ref<Identity> player);

    ClientCall<std::string, bool, Vec3> RpcReciveMessage{this, &NetworkChat::receiveLine};
    ClientCall<std::string> RpcShowPopUpMessage{this, &NetworkChat::showDisconnected};
    ClientCall<Ref<Identity>, std::string, int, std::string> RpcAddClientToList{this,
                                                                                &NetworkChat::addNewcomer};
    TargetCall<Ref<Identity>, std::string, int, bool, std::string> TargetRpcAddClientToList{
        this, &NetworkChat::addEarlierPlayer};
    ClientCall<Ref<Identity>, bool> RpcSetClientSpectatorStatus{this, &NetworkChat::setSpectatorStatus};

public:
    /// The line, whether it is from the dead, and where it was said; at the origin, everybody reads it.
    Command<std::string, bool, Vec3> CmdSendMessage{this, Sender::AnyClient, &NetworkChat::RpcReciveMessage};
    TargetCall<std::string> TargetShowDisconnectMessage{this, &NetworkChat::leaveWith};
    ClientCall<> RpcRemoveClientFromList{this, &NetworkChat::removeLeavers};
    Command<> CmdSyncPlayerListForTarget{this, Sender::AnyClient, &NetworkChat::sendRoster};

    // The host accepts these three only for the sender's own player.
    Command<Ref<Identity>, std::string, int, std::string> CmdAddPlayerToList{this, Sender::AnyClient,
                                                                             &NetworkChat::relayNewcomer};
    Command<Ref<Identity>, bool> CmdSetClientSpectatorStatus{this, Sender::AnyClient,
                                                             &NetworkChat::relaySpectatorStatus};
    Command<Ref<Identity>> CmdDestroyMyRagdoll{this, Sender::AnyClient, &NetworkChat::destroyBodies};
};

inline bool isOwnPlayer(const Connection& sender, const Ref<Identity>& player) {
    return player && player == sender.player();
}

} // namespace game
