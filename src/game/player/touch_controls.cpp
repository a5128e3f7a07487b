/*
 * Turns fingers, mouse and keys into values to be read: a held button with its drag speed, a
 * stick's direction and a look pad's motion. For the button and the pad, handlers store what the
 * pointer did and `onFrame` works out the change. For the joystick, fingers and keys both write
 * the stick's offset through `push`, and the physics step brings it back to the middle after
 * `release`.
 */
#include "game/player/touch_controls.h"

namespace game {
namespace {

CanvasGroup& groupOf(Object& object) {
    CanvasGroup* group = object.get<CanvasGroup>();
    return group ? *group : object.add<CanvasGroup>();
}

} // namespace

void FP_Button::onStart() {
    canvasGroup = groupOf(object());
    canvasGroup->alpha = defaultAlpha;
    rect = object().require<Rect>();
    if (!myCanvas) myCanvas = object().getInParents<Canvas>();
    PointerEvents& events = PointerEvents::of(object());
    (isOnDragOver ? events.enter : events.down).connect(*this, &FP_Button::press);
    events.drag.connect(*this, &FP_Button::drag);
    (isOnDragOver ? events.exit : events.up).connect(*this, &FP_Button::release);
}

void FP_Button::onEnable() {
    if (canvasGroup) canvasGroup->alpha = defaultAlpha;
    clicked = released = false;
}

void FP_Button::letGo() {
    isPressed = false;
    touchInput = {};
    if (defaultPos && rect) rect->anchoredPosition = *defaultPos;
    defaultPos.reset();
}

void FP_Button::onFrame() {
    // This is a speed: a drag of 6 in a frame of 0.02 s gives 300. A frame of no length, as in a
    // pause, gives zero instead of a division by it.
    touchInput = deltaTime() > 0 ? (dragInput - prevDelta) / deltaTime() : Vec2();
    prevDelta = dragInput;
}

void FP_Button::press(const PointerEvent& event) {
    isPressed = clicked = true;
    Press();
    prevDelta = dragInput = event.position;
    // The place is kept from the first press until `letGo`, so a second press cannot take a
    // dragged place for home.
    if (Dynamic && !defaultPos) defaultPos = rect->anchoredPosition;
    if (Interactable) canvasGroup->alpha = activeAlpha;
}

void FP_Button::drag(const PointerEvent& event) {
    // Pointer motion is in screen pixels: 10 of them on a canvas scaled by 2 move the button by 5.
    if (defaultPos) rect->anchoredPosition += event.delta / myCanvas->scaleFactor();
    dragInput += event.delta;
}

void FP_Button::release(const PointerEvent&) {
    letGo();
    released = true;
    canvasGroup->alpha = defaultAlpha;
}

Vec2 FP_Joystick::Coordinates() const {
    const Vec2 offset = stick->anchoredPosition;
    // With a radius of 60, an offset of 30 reads as 0.5; at the rim the length is held to 1.
    return length(offset) < dragRadius ? offset / dragRadius : normalized(offset);
}

Vec3 FP_Joystick::MoveInput() const {
    const Vec2 coordinates = Coordinates();
    return {coordinates.x, 0, coordinates.y};
}

void FP_Joystick::Rotate(float speed, Object& target) const {
    if (Coordinates() == Vec2()) return;
    target.setRotation(blend(target.rotation(), lookAlong(MoveInput()), speed * deltaTime()));
}

void FP_Joystick::onStart() {
    canvasGroup = groupOf(object());
    object().require<Rect>().movePivot(Vec2(0.5f));
    if (stick->object().parent() != &object()) stick->object().setParent(&object(), Keep::LocalPose);
    pointerEvents = PointerEvents::of(object());
    pointerEvents->down.connect(*this, &FP_Joystick::touch);
    pointerEvents->drag.connect(*this, &FP_Joystick::touch);
    pointerEvents->up.connect(*this, [this](const PointerEvent&) { release(); });
}

void FP_Joystick::onStep() {
    constexpr float kAtRest = 0.001f;
    if (_returnHandle) {
        Vec2& offset = stick->anchoredPosition;
        // The blend nears the middle without quite arriving, so a tiny remainder is set to zero
        // and the return ends.
        offset = blend(offset, Vec2(), returnRate * deltaTime());
        _returnHandle = length(offset) > kAtRest;
        if (!_returnHandle) offset = {};
    }
    canvasGroup->alpha = !isEnabled ? 0 : pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
    canvasGroup->interactable = canvasGroup->blocksPointers = isEnabled;
}

void FP_Joystick::onFrame() {
    const Vec2 direction = keyDirection();
    if (direction != Vec2()) {
        // W and D together give (1, 1), about 1.41 radii long, which `push` cuts back to the rim.
        push(direction * dragRadius);
        isHeldByKeys = true;
    } else if (isHeldByKeys) {
        // Only a hold by keys is ended here, so a finger on the stick is left alone when no key is
        // down.
        release();
    }
}

Vec2 FP_Joystick::keyDirection() const {
    const Input& input = shared<Input>();
    if (input.isTyping || !pointerEvents->reacts()) return {};
    return {input.isDown(Key::D) - input.isDown(Key::A), input.isDown(Key::W) - input.isDown(Key::S)};
}

void FP_Joystick::touch(const PointerEvent& event) {
    if (!isEnabled) return release();
    push(object().require<Rect>().fromScreen(event.position).value_or(stick->anchoredPosition));
}

void FP_Joystick::push(Vec2 offset) {
    stick->anchoredPosition = length(offset) > dragRadius ? normalized(offset) * dragRadius : offset;
    _returnHandle = false;
    (std::exchange(pressed, true) ? OnJoystickMovement : OnStartJoystickMovement)(*this, Coordinates());
}

void FP_Joystick::release() {
    isHeldByKeys = false;
    _returnHandle = true;
    // `release` can come with no push before it, so the end is reported only after a start.
    if (std::exchange(pressed, false)) OnEndJoystickMovement(*this);
}

void FP_Lookpad::onStart() {
    groupOf(object()).alpha = 0;
    PointerEvents& events = PointerEvents::of(object());
    events.down.connect(*this, &FP_Lookpad::press);
    events.drag.connect(*this, &FP_Lookpad::drag);
    events.up.connect(*this, &FP_Lookpad::release);
}

void FP_Lookpad::onDisable() {
    activeTouchId.reset();
    touchInput = {};
}

void FP_Lookpad::onFrame() {
    // The difference is taken between frames and not between events, so several drags within one
    // frame count in full.
    touchInput = IsPressed() ? currPos - prevPos : Vec2();
    prevPos = currPos;
    const Input& input = shared<Input>();
    if (input.capturesPointer && object().require<PointerEvents>().reacts()) touchInput += input.mouseMotion;
}

void FP_Lookpad::press(const PointerEvent& event) {
    if (IsPressed()) return;
    activeTouchId = event.finger;
    // Both are set, so that a finger landing elsewhere does not read as a swipe.
    prevPos = currPos = event.position;
}

void FP_Lookpad::drag(const PointerEvent& event) {
    if (activeTouchId == event.finger) currPos = event.position;
}

void FP_Lookpad::release(const PointerEvent& event) {
    if (activeTouchId == event.finger) activeTouchId.reset();
}

} // namespace game
