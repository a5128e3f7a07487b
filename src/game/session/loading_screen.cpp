/*
 * Gives a connection attempt limited time, then reports the failure and abandons it through the
 * crew managers.
 */
#include "game/session/loading_screen.h"

#include "game/session/greeting.h"
#include "game/session/managers.h"

namespace game {

void LoadingScreen::StopLoading() {
    object().setActive(false);
    closeButton->setActive(false);
    for (CrewManager* manager : findAll<CrewManager>(Inactive::Include)) manager->abandon();
}

Routine LoadingScreen::timeOut() {
    co_await seconds(buttonAppearDelay);
    closeButton->setActive(true);
    // Counts from the button's appearance, so by default the attempt fails 3.5 + 4 = 7.5 seconds
    // in.
    co_await seconds(serverNotResponseDelay);
    showConnectionFailure(runtime(), popUpPrefab, "Server not responding");
    StopLoading();
}

} // namespace game
