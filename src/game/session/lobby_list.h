#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace game {
using namespace engine;

/// One row of the list of rooms.
class LobbyPosition : public Component {
public:
    Ref<Text> roomName;
    Ref<Text> hostName;
    Ref<Text> playersAmount;
    Ref<Text> region;

    void Init(std::string roomId, std::string name, std::string host, int players, std::string regionName);
    void JoinGame();

private:
    std::string joinCode;
};

/// The public rooms of one region. It reloads each time it comes into view.
class LobbiesList : public Component {
public:
    Template lobbyPositionPrefab;
    Ref<Object> searchingPlaceHolder;
    /// The rows hang from its top, one `rowPitch` below the other.
    Ref<Rect> contentContainer;
    /// Its options are the regions' display names.
    Ref<Dropdown> regionDropdown;
    Ref<Text> logText;
    /// The row template's height and the gap below it.
    float rowPitch = 130;

    void Reload();

private:
    void onEnable() override;
    void onDisable() override;
    Routine fetch();
    void showMessage(std::string_view key);

    std::string apiUrl;
    RoutineSlot fetching{this};
};

} // namespace game
