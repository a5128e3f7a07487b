#pragma once

#include "engine/online/online_services.h"
#include "engine/ui/controls.h"
#include "engine/ui/text_input.h"
#include "game/common/markers.h"
#include "game/session/managers.h"

namespace game {

/// Its presence in a game makes that an internet game.
class NetworkManagerOnline : public CrewManager, public OnlineGameTag {
public:
    /// Hosts or joins, whichever the allocation is for.
    void enter(const Allocation& room);
    const Allocation& allocation() const { return relayRoom; }

private:
    Allocation relayRoom;
};

/// The internet-game menu.
class MenuConnect : public Component {
public:
    Ref<NetworkManagerOnline> relayNetworkManager;
    /// How many may join.
    int numberOfPlayers = 1;
    Ref<TextInput> joinCodeField;
    Template PopUpPrefab;

    void CreateGame();
    void JoinGame() { JoinGame(joinCodeField->text(), false); }
    /// A room from the list that turns out to be dead is taken off it.
    void JoinGame(const std::string& joinCode, bool isLobbyPosition);
    void ClearJoinCode() { joinCodeField->setText({}); }
    void PasteJoinCode();

private:
    void onCreate() override { runDetached(signIn()); }
    Routine signIn();
    Routine host();
    Routine join(std::string joinCode, bool isLobbyPosition);
    void showLoadingScreen(bool shown) const;
    void failedToConnect(std::string_view reason);
};

/// The name and the privacy of the next room; stored when they go out of sight.
class RoomSettings : public Component {
public:
    Ref<TextInput> roomsNameField;
    /// On is public.
    Ref<Toggle> privacyToggle;

    void ClearName() { roomsNameField->setText({}); }

private:
    void onEnable() override;
    void onDisable() override;
};

/// Offers the way back into an internet game that ended while the application was in the background.
class ReconectDialog : public Component {
public:
    Ref<Object> reconectDialog;

    void TryToReconect();
    /// A link that ends now is one that this offer will tell of: it ended in the background, or as the
    /// application came back, and before the check.
    bool speaksForLostLink() const { return !roomCode.empty(); }

private:
    void onCreate() override;
    void onFocus(bool hasFocus) override;
    Routine offerIfEnded();

    /// Empty unless an internet game was running at the last loss of focus during a game, and no check has
    /// come since.
    std::string roomCode;
    /// That game's link has ended unasked since. A game that the host ended with a word, by leaving or by
    /// sending this phone away, has told of it already, and has nothing to go back to.
    bool isLinkLost = false;
    /// The game that the offer leads back to.
    std::string offeredCode;
    RoutineSlot checking{this};
};

} // namespace game
