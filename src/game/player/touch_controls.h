#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/key_binding.h"

namespace game {
using namespace engine;

/// A button of the HUD that is read while it is held. A `KeyBinding` beside it gives it a key.
class FP_Button : public Component {
public:
    /// The enclosing canvas when unset.
    Ref<Canvas> myCanvas;
    float defaultAlpha = 0.5f;
    float activeAlpha = 1;
    /// Whether a press lights it up.
    bool Interactable = true;
    /// Pressed by a finger that slides onto it, and released when that slides off.
    bool isOnDragOver = false;
    /// Follows the finger, and snaps back.
    bool Dynamic = false;

    bool IsPressed() const { return isPressed; }
    /// These two hold for one frame.
    bool OnPress() const { return clicked; }
    bool OnRelease() const { return released; }
    /// Flips with every press.
    bool Toggle() const { return toggle; }
    void Press() { toggle = !toggle; }
    /// How far the finger was dragged in this frame, in pixels.
    Vec2 MoveInput() const { return touchInput * deltaTime(); }

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override { letGo(); }
    void onFrame() override;
    void onLateFrame() override { clicked = released = false; }
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void release(const PointerEvent& event);
    void letGo();

    bool isPressed = false;
    bool toggle = false;
    bool clicked = false;
    bool released = false;
    Ref<CanvasGroup> canvasGroup;
    /// Pixels a second.
    Vec2 touchInput;
    Vec2 prevDelta;
    Vec2 dragInput;
    /// Set while a dynamic button may be away from its place.
    std::optional<Vec2> defaultPos;
    Ref<Rect> rect;
};

struct AlphaControll {
    float idleAlpha = 0.5f;
    float pressedAlpha = 1;
};

/// The stick that walks. W, A, S and D move its knob too.
class FP_Joystick : public Component {
public:
    /// The knob, anchored at the middle.
    Ref<Rect> stick;
    float returnRate = 15;
    float dragRadius = 65;
    AlphaControll colorAlpha;

    Signal<FP_Joystick&, Vec2> OnStartJoystickMovement;
    Signal<FP_Joystick&, Vec2> OnJoystickMovement;
    Signal<FP_Joystick&> OnEndJoystickMovement;

    /// No longer than 1.
    Vec2 Coordinates() const;
    Vec3 MoveInput() const;
    bool IsPressed() const { return pressed; }
    /// Off: invisible, and touches pass through it.
    void Enable(bool enable) { isEnabled = enable; }
    /// Turns `target` towards the stick's direction.
    void Rotate(float speed, Object& target) const;

private:
    void onStart() override;
    void onDisable() override { release(); }
    void onStep() override;
    void onFrame() override;
    void touch(const PointerEvent& event);
    void push(Vec2 offset);
    void release();
    Vec2 keyDirection() const;

    bool _returnHandle = true;
    bool pressed = false;
    bool isEnabled = true;
    bool isHeldByKeys = false;
    Ref<CanvasGroup> canvasGroup;
    Ref<PointerEvents> pointerEvents;
};

/// The invisible area that turns the view. The captured mouse moves across it too.
class FP_Lookpad : public Component {
public:
    /// This frame's movement, in pixels.
    Vec2 LookInput() const { return touchInput; }
    bool IsPressed() const { return activeTouchId.has_value(); }

private:
    void onStart() override;
    void onDisable() override;
    void onFrame() override;
    void press(const PointerEvent& event);
    void drag(const PointerEvent& event);
    void release(const PointerEvent& event);

    Vec2 touchInput;
    Vec2 prevPos;
    Vec2 currPos;
    std::optional<int> activeTouchId;
};

struct Inputs {
    Ref<FP_Joystick> moveJoystick;
    Ref<FP_Lookpad> lookPad;
    Ref<FP_Button> runButton;
    Ref<FP_Button> jumpButton;
    Ref<FP_Button> crouchButton;
    Ref<FP_Button> shotButton;
};

/// Reads the HUD's controls for the player. One that is unset reads as untouched.
class FP_Input : public Component {
public:
    /// Keys and the mouse work the same controls, so a desktop leaves this on too.
    bool UseMobileInput = true;
    Inputs mobileInputs;

    bool Run() const { return mobileInputs.runButton && mobileInputs.runButton->IsPressed(); }
    bool Jump() const { return mobileInputs.jumpButton && mobileInputs.jumpButton->IsPressed(); }
    bool Crouch() const { return mobileInputs.crouchButton && mobileInputs.crouchButton->Toggle(); }
    bool isWalking() const { return mobileInputs.moveJoystick && mobileInputs.moveJoystick->IsPressed(); }
    Vec3 MoveInput() const {
        return mobileInputs.moveJoystick ? mobileInputs.moveJoystick->MoveInput() : Vec3();
    }
    Vec2 LookInput() const { return mobileInputs.lookPad ? mobileInputs.lookPad->LookInput() : Vec2(); }
    Vec2 ShotInput() const { return mobileInputs.shotButton ? mobileInputs.shotButton->MoveInput() : Vec2(); }
};

} // namespace game
