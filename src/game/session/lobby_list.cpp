/*
 * Fills a scrolling list with the rooms of the chosen region and lets a row join its room. Coming
 * into view restores the stored region and reloads: the old rows go, the rooms are fetched, and
 * new rows or a message take the placeholder's place. A row hands its join code to the menu above
 * it.
 */
#include "game/session/lobby_list.h"

#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/session/lobby_api.h"
#include "game/session/online_play.h"

namespace game {

void LobbyPosition::Init(std::string roomId, std::string name, std::string host, int players,
                         std::string regionName) {
    joinCode = std::move(roomId);
    roomName->text = std::move(name);
    hostName->text = std::move(host);
    playersAmount->text = fmt::format("{}/6", players);
    region->text = std::move(regionName);
}

void LobbyPosition::JoinGame() {
    auto* menu = object().getInParents<MenuConnect>();
    if (!menu) return;
    // The flag marks a code from the list, so a failed join reads as a room that is gone, not as a
    // mistyped ID.
    menu->JoinGame(joinCode, true);
    // The join goes on without the page, and its other buttons must not start a second one.
    menu->object().setActive(false);
}

void LobbiesList::Reload() {
    for (Object* row : contentContainer->object().children()) row->destroy();
    contentContainer->size.y = 0;
    searchingPlaceHolder->setActive(true);
    logText->object().setActive(false);
    fetching.run(fetch());
}

void LobbiesList::onEnable() {
    // The region and the address must be set before `Reload`, because `fetch` builds its request
    // from both.
    regionDropdown->show(stored().integer(Constants::TargetRegionPlayerPrefsKey));
    apiUrl = lobbyApiUrl(runtime());
    Reload();
}

void LobbiesList::onDisable() {
    stored().setInteger(Constants::TargetRegionPlayerPrefsKey, regionDropdown->value());
}

Routine LobbiesList::fetch() {
    constexpr std::string_view kFailure = "Oops! Something went wrong :(";
    const std::string address =
        apiUrl + "?action=get&region=" + regionDropdown->options().at(regionDropdown->value());
    if (!address.starts_with("https://")) co_return showMessage(kFailure);

    const Pending<Reply> reply = shared<WebClient>().get(address);
    co_await reply.settled();
    // A failed request and an unreadable body both leave no list, which is an error; an empty
    // array is a valid answer with its own message.
    const auto rooms = reply.failed() ? std::nullopt : JsonHelper::FromJson<RoomData>(reply.value().body);
    if (!rooms) co_return showMessage(kFailure);
    if (rooms->empty()) co_return showMessage("There aren’t any active lobbies right now.");

    searchingPlaceHolder->setActive(false);
    for (int i = 0; i < int(rooms->size()); ++i) {
        const RoomData& room = (*rooms)[i];
        Object& row = instantiate(lobbyPositionPrefab, {}, &contentContainer->object());
        // Rows go downwards: at a pitch of 130, three of them sit at 0, -130 and -260, and the
        // content grows to 390.
        row.require<Rect>().anchoredPosition = {0, -rowPitch * float(i)};
        row.require<LobbyPosition>().Init(room.room_code, room.room_name, room.host_name, room.players_amount,
                                          room.region);
        // Down to the row's foot, so that the last one can be scrolled into view whole.
        contentContainer->size.y = rowPitch * float(i + 1);
        // Adds one row a frame, so 20 rooms take 20 frames to appear.
        co_await nextFrame();
    }
}

void LobbiesList::showMessage(std::string_view key) {
    searchingPlaceHolder->setActive(false);
    logText->text = Localize(runtime(), key);
    logText->object().setActive(true);
}

} // namespace game
