/*
 * Turns a player who is outside the ship into a spectator when the cutscene camera comes on, and
 * swaps the decoy in the ship's doorway in and out. Both hang on their component being enabled or
 * disabled.
 */
#include "game/world/take_off.h"

#include "engine/render/camera.h"
#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/crew/spectator.h"
#include "game/items/item_actions.h"
#include "game/player/controller.h"
#include "game/world/ship_bounds.h"

namespace game {

void CutSceneCamera::onEnable() {
    if (const auto* player = find<FP_Controller>()) {
        const auto* ship = DontDrestroyOnLoad::instance(runtime());
        if (ship && ship->IsWithinBounds(player->position())) return object().destroy();
        if (actionDropAllItems) actionDropAllItems->StartAction();
        SpectatorController::enter(runtime());
    }
    layer->setEnabled(stored().integer(Constants::PostProcessingKey, 1) == 1);
    const auto* spectator = find<SpectatorController>(Inactive::Include);
    const auto* view = spectator ? spectator->object().getInChildren<Camera>(Inactive::Include) : nullptr;
    // Remembered, so that onDisable can switch the same camera on again.
    if (view) (spectatorCamera = view->object())->setActive(false);
}

void CutSceneCamera::onDisable() {
    if (activateSpectatorCameraOnDisable && spectatorCamera) spectatorCamera->setActive(true);
}

void DecoyDoorActivity::onDisable() {
    // Stopped first, or a routine that is still waiting would hide the decoy later.
    opening.stop();
    showDecoy(true);
}

Routine DecoyDoorActivity::openWhenReady() {
    // A joiner is ready before the ship has reached it.
    while (!shared<Network>().isReady() || !find<ShipDoorDecoyTag>(Inactive::Include)) co_await nextFrame();
    showDecoy(false);
}

void DecoyDoorActivity::showDecoy(bool shown) {
    if (auto* decoy = find<ShipDoorDecoyTag>(Inactive::Include)) decoy->object().setActive(shown);
}

} // namespace game
