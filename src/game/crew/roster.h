#pragma once

#include "engine/net/networked.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace game {
using namespace engine;

class SpectatorPlayerList;

struct ClientInfo {
    /// Empty once that player's object is gone.
    Ref<Identity> networkIdentity;
    std::string Nickname;
    /// Tells a device across connections.
    int playerId = 0;
    bool isSpectator = false;
    std::string VoiceId;
};

/// One row of the player list.
class ClientInfoControll : public Component {
public:
    /// Shown on the host only.
    Ref<Object> kickButton;
    Ref<Text> nickname;
    Ref<Slider> volumeSlider;

    void show(const ClientInfo& player);
    void OnKickButtonPressed();
    void OnSliderValueChange();

private:
    Ref<Identity> identity;
    std::string VoiceName;
};

/// The players of the game, in the order in which this phone learned of them. Only the local player's copy
/// acts.
class ClientsInLobby : public Networked {
public:
    /// After every add and remove.
    Signal<> OnClientsInfoChange;
    std::vector<ClientInfo> Clients;
    std::vector<Ref<ClientInfoControll>> clientInfoControlls;
    Ref<SpectatorPlayerList> spectatorsPlayerList;
    std::string leftMsg = "left the game...";
    /// On the host; every greeting carries them.
    std::vector<int> kickedPlayersIds;

    /// This phone's roster; null outside a game.
    static ClientsInLobby* local(Runtime& runtime);
    const ClientInfo* entryOf(const Ref<Identity>& player) const;

    void AddClientToList(Ref<Identity> player, const std::string& nickname, int playerId, bool isSpectator,
                         const std::string& voiceId);
    void RemoveClientFromList();
    void SetSpactatorStatus(Ref<Identity> player, bool status);
    void AddPlayerToKickList(Ref<Identity> player);
    /// On the host: bans the player, tells them so, and ends their connection.
    void kick(Ref<Identity> player);

private:
    void onStartLocalPlayer() override { run(registerWhenVoiceIsReady()); }
    Routine registerWhenVoiceIsReady();
    void enterGameInProgress();
    void dropEarlierConnection(const ClientInfo& newcomer) const;
    void refresh();
    void updateView();
    void sendKeptItems(Connection& sender, Ref<Identity> player);
    void keepItems(const std::vector<Ref<Object>>& items);

    Command<Ref<Identity>> CmdSyncDontDestroyOnLoad{this, Sender::Owner, &ClientsInLobby::sendKeptItems};
    TargetCall<std::vector<Ref<Object>>> TargetRpcSetItemsToDontDestroyOnLoad{this,
                                                                              &ClientsInLobby::keepItems};
};

} // namespace game
