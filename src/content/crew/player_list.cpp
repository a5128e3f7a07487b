/*
 * Builds the crew dialog and the roster component behind it. A fixed set of hidden rows is made in
 * advance, one for each possible other player, and their controls are handed to ClientsInLobby in
 * order from top to bottom. When the roster reports a change, a line saying that nobody else is
 * aboard is shown or hidden.
 */
#include "content/avatar/player.h"
#include "content/crew/crew.h"
#include "content/kit/icons.h"
#include "game/crew/roster.h"
#include "game/crew/spectator_list.h"

namespace content {
using namespace widgets;
namespace {

constexpr int kOtherPlayers = 5;
constexpr float kRowStride = theme::touchSize + theme::gap;

ClientInfoControll& addRow(Object& list, int index) {
    // Index 1 gives "player row 2", placed one stride below the first.
    Object& line =
        group(list, fmt::format("player row {}", index + 1), row(kRowStride * float(index))).object();
    line.setActive(false);
    auto& controls = line.add<ClientInfoControll>();
    controls.nickname = text(line, "nickname", at(align::left, {}, {290, theme::touchSize}), {},
                             {.color = theme::paper, .alignment = align::left});
    controls.nickname->wraps = false;

    image(line, "voice sign", at(align::left, {304, 0}, Vec2(32)), icons::microphone, theme::dimAmber);
    controls.volumeSlider = slider(line, "voice volume", at(align::left, {346, 0}, {260, theme::touchSize}));
    // The handler takes no value, so the slider is stored in the controls before it is connected.
    controls.volumeSlider->changed.connect([&controls](float) { controls.OnSliderValueChange(); });

    Button& kick = button(line, "Kick", at(align::right, {}, {150, theme::touchSize}), Emphasis::Danger);
    kick.clicked.connect(controls, &ClientInfoControll::OnKickButtonPressed);
    controls.kickButton = kick.object();
    return controls;
}

} // namespace

void addPlayerList(PlayerParts& player) {
    const Dialog panel = player.hud.addPanel("player list", "Crew", {830, 560});
    player.hud.playerListBody = panel.body;
    player.hud.addMenuButton("players", icons::players, Key::Tab).clicked.connect([&root = panel.root] {
        root.setActive(true);
    });

    auto& roster = player.root.add<ClientsInLobby>();
    // Inactive objects are searched as well, since the spectators' list may be switched off at
    // this point.
    roster.spectatorsPlayerList = player.localOnly->getInChildren<SpectatorPlayerList>(Inactive::Include);
    for (int index = 0; index < kOtherPlayers; ++index)
        roster.clientInfoControlls.emplace_back(addRow(panel.body, index));

    Object& alone =
        label(panel.body, "Nobody else is aboard.", stretch(), {.color = theme::dimAmber}).object();
    // The count includes this phone's own player: 1 shows the line, 2 hides it.
    roster.OnClientsInfoChange.connect(alone,
                                       [&alone, &roster] { alone.setActive(roster.Clients.size() < 2); });
}

} // namespace content
