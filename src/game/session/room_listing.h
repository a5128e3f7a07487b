#pragma once

#include "engine/net/networked.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace game {
using namespace engine;

class NetworkManagerOnline;

/// On the local player of an internet game: shows the join code, and on the host keeps the room's listing
/// true.
class OnlineRoomManager : public Networked {
public:
    Ref<Object> roomCodeTab;
    Ref<Object> roomPrivacyTab;
    Ref<Text> roomCode;
    /// On is public.
    Ref<Toggle> privacyToggle;
    float toggleDelay = 1.5f;

    void OnRoomPrivacyToggle() { toggleCor.run(applyPrivacySoon()); }
    void CopyIdToClipBoard();
    void UpdateRoomInfo();

private:
    void onStartClient() override;
    void onFocus(bool hasFocus) override;
    void onDestroy() override;
    Routine applyPrivacySoon();
    Routine checkAllocation();
    /// The relay no longer has the room, so nobody can join it: the host is told, once, and the room leaves
    /// the list for good.
    void roomLost();
    void list();
    void unlist();

    /// Read once, so that a room is taken off the very lobby that lists it.
    std::string apiUrl;
    Ref<NetworkManagerOnline> networkManager;
    bool isHost = false;
    /// The relay has lost the room: nothing more is sent about it.
    bool lobbyInactive = false;
    RoutineSlot toggleCor{this};
};

} // namespace game
