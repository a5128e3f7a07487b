/*
 * Opens links from the main menu and uses stored integers to decide whether two pop-ups appear.
 */
#include "game/shell/menu.h"

#include "engine/scene/handset.h"
#include "game/common/constants.h"

#include <algorithm>
#include <climits>

namespace game {

void MainMenu::OpenLink(const std::string& link) {
    runtime().device<Handset>()->openLink(link);
}

void RateUsPopUp::ShowLater() {
    stored().setInteger(Constants::TimesMenuOpenedPlayerPrefsKey, 0);
}

void RateUsPopUp::onStart() {
    // The minimum keeps the addition from overflowing. With a threshold of 5, a stored 4 becomes 5
    // and opens the pop-up, while a stored 5 becomes 6 and does not.
    const int loads = std::min(stored().integer(Constants::TimesMenuOpenedPlayerPrefsKey), INT_MAX - 1) + 1;
    if (loads == timesLoadToShowPopUp) popUp->setActive(true);
    stored().setInteger(Constants::TimesMenuOpenedPlayerPrefsKey, loads);
}

void FirstTimeLoadUI::onStart() {
    if (stored().integer(firstTimePlayerPref) != 0) return object().destroy();
    showPopUp();
    stored().setInteger(firstTimePlayerPref, 1);
}

} // namespace game
