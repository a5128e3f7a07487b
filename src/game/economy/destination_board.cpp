/*
 * Holds the chosen destination and writes it on a status board together with the current location.
 * A new choice is sent out at once, while a loaded scene waits for the network first.
 */
#include "game/economy/destination_board.h"

#include "game/common/localization.h"
#include "game/economy/terminal.h"

namespace game {

void DisplayLocationDestination::restore(int savedScene) {
    // A saved scene that is no destination falls back to the first moon, whereas `choose` ignores
    // such a value and keeps the old one.
    TargetPlanet = isDestination(savedScene) ? savedScene : scenes::kFirstMoon;
    UpdateStatus();
}

void DisplayLocationDestination::onStartServer() {
    runtime().scenes().loaded.connect(*this, [this](int) { run(updateWhenReady()); });
}

Routine DisplayLocationDestination::updateWhenReady() {
    constexpr float kRetryInterval = 0.2f;
    // Waits at least once, even if the network is ready already.
    do co_await seconds(kRetryInterval);
    while (!network().isReady());
    UpdateStatus();
}

void DisplayLocationDestination::announce() {
    RpcSetUpStatus(TargetPlanet, runtime().scenes().activeIndex());
}

void DisplayLocationDestination::choose(int newScene) {
    if (!isDestination(newScene)) return;
    TargetPlanet = newScene;
    announce();
}

void DisplayLocationDestination::showOnComputer(int target) {
    if (auto* computer = find<Computer>()) computer->SyncSelection(target);
}

void DisplayLocationDestination::showStatus(int destination, int activeScene) {
    // Only scene indices are passed in, so the names are looked up in the language of the phone
    // that shows them.
    const auto translated = [this](std::string_view key) {
        return LanguageConstants::GetSuportedLocalization(runtime(), key);
    };
    destinationStatus->text = fmt::format("\n{}\n{}\n\n\n{}\n{}\n...", translated("Destination:"),
                                          translated(Constants::MoonsNameBySceneIndex(destination)),
                                          translated("Current location:"),
                                          translated(Constants::MoonsNameBySceneIndex(activeScene)));
}

} // namespace game
