#include "game/session/watchdog.h"

#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"

namespace game {

void ClientCheckServerConnection::onStartClient() {
    // The host's copies stay, since they are what answers. The delay keeps joiners from beating in step.
    if (isLocalPlayer() && !isServer()) after(random().real(1, 2), [this] { runDetached(beat()); });
}

Routine ClientCheckServerConnection::beat() {
    for (;;) {
        CmdRequestResponce();
        co_await realSeconds(playerNotified ? blockedRefreshRate : sendRefreshRate);
        if (resiveResponse == playerNotified) showConnectionStatusMsg(!resiveResponse);
        resiveResponse = false;
    }
}

void ClientCheckServerConnection::showConnectionStatusMsg(bool notified) {
    playerNotified = notified;
    if (blockUIInteraction) blockUIInteraction->setActive(notified);
    if (notified) {
        frozen = {ofLocalPlayer<FP_Controller>(runtime()), ofLocalPlayer<FP_CameraLook>(runtime())};
        std::erase_if(frozen, [](const Ref<Component>& control) { return !control->isEnabled(); });
    }
    for (const Ref<Component>& control : frozen) control->setEnabled(!notified);
}

} // namespace game
