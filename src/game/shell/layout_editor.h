#pragma once

#include "engine/ui/controls.h"
#include "game/shell/layout.h"

namespace game {

/// The screen on which the player moves and resizes the controls.
class CustomLayoutSetter : public Component {
public:
    ControlList UIComponents;
    Ref<Rect> CanvasRect;
    /// The frame around the selected control.
    Ref<Rect> targetBackGround;
    /// On: the look pad lies on the left.
    Ref<Toggle> lookpadToggle;
    Ref<Slider> scaleSlider;
    /// The frame's size against the control's.
    float targetBackgroundScale = 1.5f;

    void SaveLayout();
    /// The player's file stays as it is until the next save.
    void ToDefaultLayout();
    void SelectNewTarget(Ref<Rect> control);
    void OnLookpadToggleChange();
    void OnScaleSliderChange();

private:
    void onStart() override;
    void onDisable() override;

    ControllUIData DefaultLayout;
    Ref<Rect> Target;
    float targetDefaultScale = 1;
};

/// On each control of the editor.
class DragDrop : public Component {
public:
    Ref<CustomLayoutSetter> customLayoutSetter;

private:
    void onCreate() override;
    void moveBy(Vec2 pixels);
    void setLifted(bool isLifted);
};

} // namespace game
