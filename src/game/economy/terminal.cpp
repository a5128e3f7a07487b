/*
 * Opening the terminal activates its screen on one phone, and the components there react to being
 * enabled: the HUD is hidden, the item values are counted, and a second camera is fitted to the
 * canvas while the player's own is cut short. Closing it restores what was changed. Apart from
 * this, computerEventTag lets the server find out whether a living player still has the screen
 * open after somebody was lost.
 */
#include "game/economy/terminal.h"

#include "engine/render/graphics.h"
#include "engine/scene/input.h"
#include "game/common/markers.h"
#include "game/crew/losses.h"
#include "game/crew/spectator.h"
#include "game/economy/destination_board.h"
#include "game/economy/money.h"
#include "game/items/item.h"
#include "game/player/controller.h"
#include "game/player/interaction.h"
#include "game/sync/local_player.h"
#include "game/world/ship_bounds.h"

namespace game {

void ActionUseComputer::StartAction() {
    if (auto* screen = find<ComputerTag>(Inactive::Include)) screen->object().setActive(true);
}

void ComputerTag::onEnable() {
    // Parts that were already inactive are not found here, so they are not recorded and stay
    // hidden when the screen closes.
    for (UIToHideTag* part : findAll<UIToHideTag>())
        if (part->WhileUsingPc) UIToHide.emplace_back(part)->object().setActive(false);
    const auto* hud = find<waitEventLimiter>();
    canvas = hud ? hud->object().get<Canvas>() : nullptr;
    if (canvas) canvas->mode = Canvas::Mode::Camera;
}

void ComputerTag::onDisable() {
    // What a spectator must not see comes back with their revival.
    const bool isSpectating = find<SpectatorController>();
    // Taking the list out leaves it empty for the next opening. A part may have been destroyed
    // meanwhile, hence the null test.
    for (const Ref<UIToHideTag>& part : std::exchange(UIToHide, {}))
        if (part && !(isSpectating && part->WhileInSpectatorMode)) part->object().setActive(true);
    if (canvas) canvas->mode = Canvas::Mode::Overlay;
}

void ComputerTag::onFrame() {
    if (needsRevival(runtime())) callIfSet(ExitComputer);
}

void Computer::SelectMoon(int sceneIndex) {
    displayLocation->UpdateStatus(sceneIndex);
}

void Computer::SyncSelection(int targetScene) {
    // The first button belongs to the company's scene, so a scene two after it picks index 2. One
    // outside the list makes at() throw.
    SelectButton(buttons.at(targetScene - scenes::kCompany));
}

void Computer::onEnable() {
    displayLocation = find<DisplayLocationDestination>(Inactive::Include);
    displayLocation->UpdateComputerUI();
}

void TerminalScan::Scan() {
    if (!dontDrestroyOnLoad) return;
    int inside = 0, outside = 0;
    // Inactive items are counted as well, each on one side of the ship's bounds.
    for (const InventoryItem* item : findAll<InventoryItem>(Inactive::Include))
        (dontDrestroyOnLoad->IsWithinBounds(item->position()) ? inside : outside) += item->Value;
    outsideAmountText->text = asMoney(outside);
    insideAmountText->text = asMoney(inside);
    callIfSet(scanEvent);
}

void TerminalScan::onEnable() {
    if (!dontDrestroyOnLoad) dontDrestroyOnLoad = DontDrestroyOnLoad::instance(runtime());
    Scan();
}

void computerEventTag::onStartClient() {
    shared<CrewLosses>().OnPlayerLost.connect(*this, [this] { CmdCheckForActivePC(); });
}

Routine computerEventTag::UnClickStuckPc() {
    constexpr int kWaits = 4;
    constexpr float kInterval = 0.4f;
    // Reset before asking, or an answer from an earlier check would count for this one. The
    // clients then have up to 4 waits of 0.4 seconds, 1.6 in all, to confirm; the first
    // confirmation seen ends the wait, and silence frees the terminal.
    isUsing = false;
    CmdCheckPcUse();
    for (int wait = 0; wait < kWaits && !isUsing; ++wait) co_await seconds(kInterval);
    if (!isUsing) startActions({ActivateEvent});
}

void computerEventTag::confirmIfUsing() {
    if (find<ComputerTag>() && find<FP_Controller>()) CmdConfirmUsingPC();
}

void SetUpWorldCanvasCamera::onEnable() {
    computerCanvas->camera = canvasCamera;
    canvasCamera->layers = targetLayerMask;
    shared<Graphics>().showsFineText = true;
    fitCanvas();
    const auto* eyes = ofLocalPlayer<itemCameraTag>(runtime());
    mainCamera = eyes ? eyes->Camera : nullptr;
    // With the far plane at twice the near one hardly anything is left to draw: a near plane of
    // 0.3 gives 0.6. The old distance is kept for onDisable.
    if (mainCamera) mainCameraDistance = std::exchange(mainCamera->farPlane, 2 * mainCamera->nearPlane);
    runtime().scenes().loaded.connect(*this, [this](int) { run(followSceneChange()); });
}

void SetUpWorldCanvasCamera::onDisable() {
    shared<Graphics>().showsFineText = false;
    if (mainCamera) mainCamera->farPlane = mainCameraDistance;
    runtime().scenes().loaded.disconnect(*this);
}

/// The whole canvas stays in view in a window of any shape.
void SetUpWorldCanvasCamera::fitCanvas() {
    constexpr float kMargin = 1.07f;
    // At least 1 each way, since the width is divided by below.
    const Vec2 window = glm::max(shared<Input>().screenSize, Vec2(1));
    const Vec2 metres = computerCanvas->size * computerCanvas->metresPerUnit * kMargin;
    // The field of view is vertical, so the width is turned into the height it requires. For 4 by
    // 2 metres a square window needs max(2, 4) = 4, and one twice as wide as high needs max(2, 2)
    // = 2.
    const float height = std::max(metres.y, metres.x * window.y / window.x);
    const float away = distance(canvasCamera->position(), computerCanvas->position());
    // Half the height over the distance is the tangent of half the angle: a height of 2 seen from
    // 1 away gives 90 degrees.
    canvasCamera->fieldOfView = degrees(2 * std::atan(height / 2 / away));
}

Routine SetUpWorldCanvasCamera::followSceneChange() {
    co_await seconds(delay);
    while (!shared<Network>().isReady()) co_await nextFrame();
    callIfSet(usePcEvent);
}

} // namespace game
