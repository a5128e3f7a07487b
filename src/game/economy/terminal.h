#pragma once

#include "engine/net/networked.h"
#include "game/common/button_highlight.h"

namespace game {

class DisplayLocationDestination;
class DontDrestroyOnLoad;
class UIToHideTag;

/// Opens the terminal's screen on this phone.
class ActionUseComputer : public PlainAction {
public:
    void StartAction() override;
};

/// The root of the terminal's screen, which is active only on the phone of the player who uses it. It hides
/// the HUD meanwhile, and closes when that player dies.
class ComputerTag : public Component {
public:
    Ref<Event> ExitComputer;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    std::vector<Ref<UIToHideTag>> UIToHide;
    Ref<Canvas> canvas;
};

/// The terminal's list of destinations.
class Computer : public ButtonHighlight {
public:
    /// In the order of the scenes, from the company building on.
    std::vector<Ref<Object>> buttons;

    void SelectMoon(int sceneIndex);
    void SyncSelection(int targetScene);

private:
    void onEnable() override;

    Ref<DisplayLocationDestination> displayLocation;
};

/// Counts the value of the items in the ship and outside it, whenever it is enabled.
class TerminalScan : public Component {
public:
    Ref<DontDrestroyOnLoad> dontDrestroyOnLoad;
    Ref<Text> outsideAmountText;
    Ref<Text> insideAmountText;
    Ref<Event> scanEvent;

    void Scan();

private:
    void onEnable() override;
};

/// Frees the terminal when its user has died or left, unless a living player still has it open.
class computerEventTag : public Networked {
public:
    /// The action that frees it.
    Ref<Component> ActivateEvent;

private:
    using Self = computerEventTag;

    void onStartClient() override;
    void startCheck() { run(UnClickStuckPc()); }
    Routine UnClickStuckPc();
    void confirmIfUsing();
    void noteUse() { isUsing = true; }

    bool isUsing = false;
    ClientCall<> RpcCheckIfUsing{this, &Self::confirmIfUsing};
    Command<> CmdCheckPcUse{this, Sender::AnyClient, &Self::RpcCheckIfUsing};

public:
    Command<> CmdCheckForActivePC{this, Sender::AnyClient, &Self::startCheck};
    Command<> CmdConfirmUsingPC{this, Sender::AnyClient, &Self::noteUse};
};

/// While the screen is open a camera before it shows nothing else, and the player's own draws no world.
class SetUpWorldCanvasCamera : public Component {
public:
    Ref<Canvas> computerCanvas;
    /// Runs `delay` seconds after a change of scene that finds the screen open.
    Ref<Event> usePcEvent;
    float delay = 1;
    LayerMask targetLayerMask;
    /// Squarely before the canvas, and active with it.
    Ref<Camera> canvasCamera;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override { fitCanvas(); }
    void fitCanvas();
    Routine followSceneChange();

    Ref<Camera> mainCamera;
    float mainCameraDistance = 0;
};

} // namespace game
