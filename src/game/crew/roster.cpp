/*
 * Keeps each phone's list of who is in the game, and the rows that show it. A player registers
 * once voice chat is ready; NetworkChat then brings the entry to each phone's AddClientToList and
 * sends the newcomer the earlier ones. Changes to the list go through refresh, which redraws the
 * rows and the spectator list and then signals OnClientsInfoChange. The host also uses the list to
 * end a player's stale connection, to kick, and to turn away those kicked before. An entry whose
 * identity has become empty belongs to somebody who has left.
 */
#include "game/crew/roster.h"

#include "engine/audio/sound_source.h"
#include "engine/voice/voice_chat.h"
#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/crew/body.h"
#include "game/crew/chat.h"
#include "game/crew/network_chat.h"
#include "game/crew/spectator.h"
#include "game/crew/spectator_list.h"
#include "game/items/item.h"
#include "game/player/name_label.h"
#include "game/sync/local_player.h"

#include <algorithm>

namespace game {
namespace {

// Null while voice chat is absent or has no playback under that name.
SoundSource* voiceOf(const Component& asker, const std::string& voiceName) {
    const auto* comms = asker.find<VoiceChat>();
    return comms ? comms->playbackOf(voiceName) : nullptr;
}

} // namespace

void ClientInfoControll::show(const ClientInfo& player) {
    object().setActive(true);
    nickname->text = player.Nickname;
    identity = player.networkIdentity;
    VoiceName = player.VoiceId;
    kickButton->setActive(shared<Network>().isServer());
    // Rows shift when somebody leaves, and each player's volume must go with them.
    const SoundSource* voice = voiceOf(*this, VoiceName);
    // Without a playback source there is no volume to read, so the slider shows its maximum.
    volumeSlider->show(voice ? voice->volume : volumeSlider->maxValue);
}

void ClientInfoControll::OnKickButtonPressed() {
    Ref(ClientsInLobby::local(runtime()))->kick(identity);
}

// Sets the volume of the playback on this phone; show reads it back from there, so the row itself
// stores nothing.
void ClientInfoControll::OnSliderValueChange() {
    if (SoundSource* voice = voiceOf(*this, VoiceName)) voice->volume = volumeSlider->value();
}

ClientsInLobby* ClientsInLobby::local(Runtime& runtime) {
    return ofLocalPlayer<ClientsInLobby>(runtime);
}

// The null test matters: a leaver's entry also holds an empty identity, and a search for null
// would find it. The pointer leads into Clients and is good only until the list changes.
const ClientInfo* ClientsInLobby::entryOf(const Ref<Identity>& player) const {
    const auto found = std::ranges::find(Clients, player, &ClientInfo::networkIdentity);
    return player && found != Clients.end() ? &*found : nullptr;
}

void ClientsInLobby::AddClientToList(Ref<Identity> player, const std::string& nickname, int playerId,
                                     bool isSpectator, const std::string& voiceId) {
    // Two who join together each hear of the other twice: as a newcomer, and in the host's list.
    if (!player || entryOf(player)) return;
    const ClientInfo newcomer{player, tidyNickname(nickname), playerId, isSpectator, voiceId};
    // Done before the newcomer is added, so the search for an earlier connection cannot find the
    // newcomer itself.
    if (isServer())
        dropEarlierConnection(newcomer);
    else if (player->isLocalPlayer())
        enterGameInProgress();
    Clients.push_back(newcomer);
    refresh();
}

// The farewell lines come before the erase, which takes the nicknames with it. Several leavers are
// handled in one call, and a call with none only refreshes.
void ClientsInLobby::RemoveClientFromList() {
    auto* chat = ofLocalPlayer<ClientChat>(runtime());
    for (const ClientInfo& entry : Clients)
        if (chat && !entry.networkIdentity)
            chat->ReciveMessage(fmt::format("\n\n{} {}\n", entry.Nickname, Localize(runtime(), leftMsg)),
                                false, {});
    std::erase_if(Clients, [](const ClientInfo& entry) { return !entry.networkIdentity; });
    refresh();
    // What a leaver carried drops by itself; their body does not go by itself.
    if (isServer()) destroyBodiesOf(runtime(), nullptr);
}

void ClientsInLobby::SetSpactatorStatus(Ref<Identity> player, bool status) {
    for (ClientInfo& entry : Clients)
        if (player && entry.networkIdentity == player) entry.isSpectator = status;
    spectatorsPlayerList->UpdateListView();
}

// Remembers the playerId, not the identity, so the ban outlasts the connection: updateView kicks
// anyone who comes back with that id. An id is stored once.
void ClientsInLobby::AddPlayerToKickList(Ref<Identity> player) {
    const ClientInfo* entry = entryOf(player);
    if (entry && !std::ranges::count(kickedPlayersIds, entry->playerId))
        kickedPlayersIds.push_back(entry->playerId);
}

// The player is told first and cut off half a second later, or the message might not arrive.
// Switching the player object off at once also makes a repeated kick return early, which matters
// because updateView calls this on each refresh while the entry is listed.
void ClientsInLobby::kick(Ref<Identity> player) {
    constexpr float kTimeToRead = 0.5f;
    const Ref networkChat = find<NetworkChat>();
    if (!isServer() || !player || !player->object().isActive() || !player->owner()) return;
    AddPlayerToKickList(player);
    networkChat->TargetShowDisconnectMessage(*player->owner(), Localize(runtime(), "you were kicked out!"));
    player->object().setActive(false);
    after(kTimeToRead, [networkChat, connection = Ref(player->owner())] {
        // The player may have gone by themselves during the wait.
        if (!connection) return;
        connection->disconnect();
        networkChat->removeLeaversSoon();
    });
}

// The entry carries the voice name, which others use to find the playback, so nothing is sent
// before voice chat is ready. The player is announced first and asks for the list second.
Routine ClientsInLobby::registerWhenVoiceIsReady() {
    const VoiceChat* comms;
    while (!(comms = find<VoiceChat>()) || !comms->isReady()) co_await nextStep();
    const Ref networkChat = find<NetworkChat>();
    networkChat->CmdAddPlayerToList(identity(), stored().text(Constants::PlayerNicknamePlayerPrefsKey),
                                    stored().integer(Constants::UnicIdPlayerPrefsKey), comms->localName());
    networkChat->CmdSyncPlayerListForTarget();
}

// Whoever joins while the crew is on a moon starts as a spectator.
void ClientsInLobby::enterGameInProgress() {
    if (Ref(find<NetworkChat>())->GameIsInProgress) SpectatorController::enter(runtime());
    CmdSyncDontDestroyOnLoad(identity());
}

// Somebody who lost the link and returns has the same playerId as the entry still listed; that old
// connection is closed and its entry cleared shortly after. The host's own player is never
// dropped, nor one without a connection.
void ClientsInLobby::dropEarlierConnection(const ClientInfo& newcomer) const {
    for (const ClientInfo& entry : Clients) {
        const Identity* earlier = entry.networkIdentity.get();
        if (entry.playerId != newcomer.playerId || !earlier || earlier->isLocalPlayer() || !earlier->owner())
            continue;
        earlier->owner()->disconnect();
        return Ref(find<NetworkChat>())->removeLeaversSoon();
    }
}

void ClientsInLobby::refresh() {
    updateView();
    spectatorsPlayerList->UpdateListView();
    OnClientsInfoChange();
}

// All rows are hidden first, so none keeps showing a leaver. The local player gets no row: with
// four entries, three rows fill. If rows run out, the remaining players are not shown but are
// still checked against the kick list. A kick alters Clients only after its delay, so the loop
// stays valid.
void ClientsInLobby::updateView() {
    for (const Ref<ClientInfoControll>& row : clientInfoControlls) row->object().setActive(false);
    auto row = clientInfoControlls.begin();
    for (const ClientInfo& entry : Clients) {
        if (!entry.networkIdentity || entry.networkIdentity->isLocalPlayer()) continue;
        if (row != clientInfoControlls.end()) (*row++)->show(entry);
        if (std::ranges::count(kickedPlayersIds, entry.playerId)) kick(entry.networkIdentity);
    }
}

// On the host: tells the sender which items survive a scene load, so that keepItems can mark the
// same ones there.
void ClientsInLobby::sendKeptItems(Connection& sender, Ref<Identity> player) {
    if (!isOwnPlayer(sender, player)) return;
    std::vector<Ref<Object>> kept;
    for (const InventoryItem* item : findAll<InventoryItem>())
        if (item->object().isKeptAcrossLoads()) kept.emplace_back(item->object());
    TargetRpcSetItemsToDontDestroyOnLoad(sender, kept);
}

void ClientsInLobby::keepItems(const std::vector<Ref<Object>>& items) {
    // A reference is empty if that item does not exist on this phone.
    for (const Ref<Object>& item : items)
        if (item) item->keepAcrossLoads();
}

} // namespace game
