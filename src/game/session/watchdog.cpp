#include "game/session/watchdog.h"

#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/sync/local_player.h"
#include "game/sync/network_transform.h"

namespace game {

void ClientCheckServerConnection::onStartClient() {
    // The host's copies stay, since they are what answers. The delay keeps joiners from beating in step.
    if (isLocalPlayer() && !isServer()) after(random().real(1, 2), [this] { runDetached(beat()); });
}

void ClientCheckServerConnection::onFocus(bool hasFocus) {
    if (hasFocus && isLocalPlayer() && !isServer()) CmdUpdateTransforms();
}

void ClientCheckServerConnection::resendPoses(Connection& sender) {
    for (PoseSync* pose : findAll<PoseSync>()) pose->resendTo(sender);
}

Routine ClientCheckServerConnection::beat() {
    for (;;) {
        // A command would not reach the host, so the silence would be no sign of trouble.
        while (!network().isConnected() || !network().isReady()) co_await nextStep();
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
