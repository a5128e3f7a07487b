/*
 * Builds the menu page for internet games: hosting and joining by code on the left, the list of
 * open rooms on the right. The home button goes to the ad gate, whose two outcomes both open the
 * page. The page's content starts inactive and is handed to `OnlineModeLimiter` together with the
 * notices that may take its place. Buttons and fields are bound to `MenuConnect`, `RoomSettings`
 * and `LobbiesList`, so those components must be added before the widgets that call them.
 */
#include "content/kit/icons.h"
#include "content/online/online.h"
#include "content/screens/menu.h"
#include "content/screens/pop_up.h"
#include "game/common/constants.h"
#include "game/session/lobby_list.h"
#include "game/session/online_play.h"
#include "game/session/remote_config.h"
#include "game/shell/ad_gates.h"

#include <algorithm>

namespace content {
using namespace widgets;
namespace {

// `kLine` is the step from one row of controls to the next, its gap included. The room list starts
// at 470 + 36 = 506 from the left.
constexpr float kLeftWidth = 470, kGutter = 36, kLine = theme::touchSize + theme::gap;
constexpr float kRowHeight = 76;
constexpr TextStyle kHeading{.size = theme::smallText, .color = theme::dimAmber, .alignment = align::left};

// The anchors span the top edge of the list, so a width of 0 means as wide as the list, and only
// the height is fixed. With the pivot at the top, a row's position is that of its upper edge.
void buildLobbyRow(Builder& root) {
    auto& rect = root.add<Rect>();
    rect.anchorMin = align::topLeft;
    rect.anchorMax = align::topRight;
    rect.pivot = align::top;
    rect.size = {0, kRowHeight};
    Object& plate = panel(root, "plate", stretch()).object();

    auto& line = root.add<LobbyPosition>();
    // Two lines of text fill the row: a margin of 6 and a height of 32 come to 38, which is half
    // of 76. Wrapping is off because a second line would run into the neighbouring field.
    const auto field = [&](std::string name, Vec2 anchor, Vec2 offset, float width,
                           TextStyle style) -> Text& {
        Text& made = text(plate, std::move(name), at(anchor, offset, {width, 32}), {}, style);
        made.wraps = false;
        return made;
    };
    line.roomName =
        field("room name", align::topLeft, {16, -6}, 330, {.color = theme::paper, .alignment = align::left});
    line.hostName = field("host name", align::bottomLeft, {16, 6}, 330, kHeading);
    line.playersAmount = field("players", align::topRight, {-160, -6}, 110, {.alignment = align::right});
    line.region = field("region", align::bottomRight, {-160, 6}, 110,
                        {.size = theme::smallText, .color = theme::dimAmber, .alignment = align::right});
    // The button takes the last 8 + 136 = 144 units on the right. The fields beside it end at 160,
    // which leaves 16 between them.
    Button& join = button(plate, "Join", at(align::right, {-8, 0}, {136, theme::touchSize}));
    join.object().name = "join room";
    join.clicked.connect(line, &LobbyPosition::JoinGame);
}

// `width` covers the field and its clear button together: the field gives up `touchSize` at its
// right end and the button ends flush with `width`. For 470 the button starts at 418.
TextInput& clearableField(Object& column, const std::string& name, float fromTop, float width,
                          const std::string& placeholder, Signal<>::Handler clear) {
    TextInput& field = textInput(
        column, name, at(align::topLeft, {0, -fromTop}, {width - theme::touchSize, theme::touchSize}),
        placeholder);
    iconButton(column, "clear " + name, at(align::topLeft, {width - 52, -fromTop - 4}, Vec2(52)),
               icons::close)
        .clicked.connect(std::move(clear));
    return field;
}

// The rows follow the heading at 32, 32 + `kLine` and 32 + 2 * `kLine`. A further row here would
// have to stay clear of `kTop` in `addCodeEntry`, which shares the column.
void addHosting(Object& column, MenuConnect& connect) {
    auto& room = column.add<RoomSettings>();
    label(column, "Your room", row(0, 30), kHeading);
    room.roomsNameField =
        clearableField(column, "room name field", 32, kLeftWidth, "Room name", [&room] { room.ClearName(); });
    room.roomsNameField->limit = 32;
    room.privacyToggle = toggle(column, "Public room", row(32 + kLine));
    // The settings live in `RoomSettings`, but the game is created by `MenuConnect`, the same
    // component that joins games by code.
    button(column, "Create room", row(32 + 2 * kLine), Emphasis::Primary)
        .clicked.connect(connect, &MenuConnect::CreateGame);
}

void addCodeEntry(Object& column, MenuConnect& connect) {
    constexpr float kTop = 290, kPasteWidth = 160;
    label(column, "A friend's room", row(kTop, 30), kHeading);
    // Field, gap and paste button share the column's 470 units, so the field with its clear button
    // gets what is left after 160 and one gap.
    connect.joinCodeField =
        clearableField(column, "code field", kTop + 32, kLeftWidth - kPasteWidth - theme::gap, "Room code",
                       [&connect] { connect.ClearJoinCode(); });
    connect.joinCodeField->limit = 12;
    button(column, "Paste", at(align::topRight, {0, -kTop - 32}, {kPasteWidth, theme::touchSize}))
        .clicked.connect(connect, &MenuConnect::PasteJoinCode);
    button(column, "Join by code", row(kTop + 32 + kLine)).clicked.connect([&connect] {
        connect.JoinGame();
    });
}

void addRoomList(Object& column) {
    // Relay regions that share a display name are offered once, in the order of their first
    // appearance. A choice's index therefore counts distinct names and not entries of the
    // constant: A, A, B becomes A, B, where B is choice 1 and not 2.
    std::vector<std::string> regions;
    for (const auto& region : Constants::RelayServersRegions)
        if (!std::ranges::count(regions, region.displayName)) regions.emplace_back(region.displayName);

    auto& list = column.add<LobbiesList>();
    list.lobbyPositionPrefab = templateOf<buildLobbyRow>("lobby row");
    label(column, "Open rooms", row(0, 30), kHeading);
    list.regionDropdown =
        dropdown(column, "region choice", at(align::topLeft, {0, -32}, {280, theme::touchSize}), regions);
    // The index is dropped, because `Reload` takes no argument and the list holds the dropdown
    // itself.
    list.regionDropdown->changed.connect([&list](int) { list.Reload(); });
    button(column, "Refresh", at(align::topRight, {0, -32}, {220, theme::touchSize}))
        .clicked.connect(list, &LobbiesList::Reload);

    // The rows, the searching label and the message all use this one area under the controls, so
    // they lie on top of each other when shown together.
    const Place below = stretch(0, 0, 0, 32 + kLine);
    list.contentContainer = scrollView(column, "rooms", below, false).content;
    // Rows are placed 76 + 8 = 84 apart. A pitch below `kRowHeight` would make them overlap.
    list.rowPitch = kRowHeight + 8;
    list.searchingPlaceHolder = label(column, "Searching...", below, {.color = theme::dimAmber}).object();
    list.logText = text(column, "list message", below, {}, {.color = theme::paper});
}

// The gate sits on the page's root, outside the content that it is given, so it is not switched
// off along with `onlineControls`.
void addGate(MenuParts& menu, const Dialog& page, Object& content) {
    auto& gate = page.root.add<OnlineModeLimiter>();
    gate.blockPopUp =
        label(page.body, "Contacting the server...", stretch(), {.size = theme::headingText}).object();
    gate.onlineControls = content;

    // `closesPage` is true where online play cannot go on, so that OK also takes the page away.
    // The update notice passes false, since players with the same version can still meet.
    const auto notice = [&](const std::string& name, const std::string& title, const std::string& message,
                            bool closesPage) -> Object& {
        const Notice made = addNotice(menu.popUps, name, title, message);
        Button& okay = made.addAnswer("OK");
        // The capture refers to the page's object itself and not to the local `Dialog`, which is
        // gone by the time anyone presses OK.
        if (closesPage) okay.clicked.connect([&root = page.root] { root.setActive(false); });
        return made.dialog.root;
    };
    gate.noInternetPopUp =
        notice("no internet", "No connection",
               "The server cannot be reached. Check your connection, or play on the local network.", true);
    gate.serverUnavailablePopUp = notice("server unavailable", "Server unavailable",
                                         "Online play is closed for now. Please try again later.", true);
    gate.needUpdatePopUp =
        notice("update", "Update available",
               "There is a newer version. You can only join players who have the same one as you.", false);
}

} // namespace

void addOnlinePlay(MenuParts& menu) {
    // One more than fits, so that whoever comes to a full room is told so.
    constexpr int kJoiners = 6;
    const Dialog page = menu.addPage("online page", "Online play", {1200, 680});
    Builder holder = menu.scene.child("internet game");
    auto& manager = holder.add<NetworkManagerOnline>();
    // The manager is equipped by the menu before `MenuConnect` receives it below.
    menu.equip(manager);

    auto& connect = page.root.add<MenuConnect>();
    connect.relayNetworkManager = manager;
    connect.numberOfPlayers = kJoiners;
    connect.PopUpPrefab = templates::popUp;

    Object& content = group(page.body, "online content").object();
    // Inactive from the start, so that no control can be used before the gate has had its say.
    content.setActive(false);
    // Anchored to both left corners, so the column is as tall as the page's body and 470 wide.
    Object& left =
        group(content, "own room", {align::bottomLeft, align::topLeft, align::left, {}, {kLeftWidth, 0}})
            .object();
    addHosting(left, connect);
    addCodeEntry(left, connect);
    addRoomList(group(content, "room list", stretch(kLeftWidth + kGutter, 0, 0, 0)).object());
    addGate(menu, page, content);

    auto& adGate = menu.scene.child("ad gate").add<RewardedAdsForOnline>();
    // An ad that cannot be shown is not the player's fault; the page says what is wrong, if anything is.
    for (Signal<>* outcome : {&adGate.openOnlineMode, &adGate.adFailed})
        outcome->connect([&root = page.root] { root.setActive(true); });
    // The button does not open the page itself. It asks the ad gate, and the page appears on
    // `openOnlineMode` or `adFailed`, whichever comes.
    menu.addHomeButton("Online play")
        .clicked.connect(adGate, &RewardedAdsForOnline::OnOnlineModeButtonPressed);
}

} // namespace content
