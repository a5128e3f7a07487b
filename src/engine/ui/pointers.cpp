/*
 * Turns the frame's touches into pointer events. `point` first lets go of targets that are no
 * longer live, then takes each touch through `press`, `move` and `lift`, and last serves the wheel
 * and the key bindings. What a finger has pressed, hovered and may drag is kept in `fingers_` from
 * frame to frame, and `raise` skips a target that is null by then.
 */
#include "engine/ui/pointers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

#include <algorithm>

namespace engine {
namespace {

/// How far a finger may wander, as a fraction of the window's height, before a list takes it from a button.
constexpr float kDragSlack = 0.015f;

void raise(const Ref<PointerEvents>& target, PointerEvents::Event PointerEvents::* signal,
           const PointerEvent& event) {
    if (PointerEvents* events = target.get()) events->guarded([&] { (events->*signal)(event); });
}

PointerEvents* dragTargetFrom(Object* object) {
    for (; object; object = object->parent()) {
        PointerEvents* events = object->get<PointerEvents>();
        if (events && events->drag.hasHandlers() && events->reacts()) return events;
        // The canvas's own object is still tried, but nothing above it. Unlike in `targetAt`,
        // events that do not react are passed over and the search goes on.
        if (object->get<Canvas>()) break;
    }
    return nullptr;
}

} // namespace

Object* Pointers::objectAt(Vec2 screenPoint) const {
    const auto height = [](const Canvas* canvas) {
        // Pairs compare their first halves first, so a screen canvas lies above all others
        // whatever their `order`: (true, 0) beats (false, 9).
        return std::pair(canvas->space() == FlatArt::Space::Screen, canvas->order);
    };
    const Canvas* topCanvas = nullptr;
    Object* topmost = nullptr;
    for (const Canvas* canvas : runtime_.findAll<Canvas>()) {
        // `topCanvas` is set only on a hit, so a high canvas that the point misses does not hide
        // the lower ones. Between two of equal height that are both hit, the later one wins.
        if (topCanvas && height(canvas) < height(topCanvas)) continue;
        if (Object* touched = canvas->objectAt(screenPoint)) {
            topCanvas = canvas;
            topmost = touched;
        }
    }
    return topmost;
}

PointerEvents* Pointers::targetAt(Vec2 screenPoint) const {
    for (Object* object = objectAt(screenPoint); object; object = object->parent()) {
        PointerEvents* events = object->get<PointerEvents>();
        // The nearest live events decide even when they do not react: a disabled button swallows
        // the touch and does not pass it to its parent.
        if (events && events->isLive()) return events->reacts() ? events : nullptr;
        if (object->get<Canvas>()) break;
    }
    return nullptr;
}

void Pointers::point() {
    for (Finger& finger : fingers_) dropDeactivated(finger);
    for (const Touch& touch : input_.touches) {
        const auto known =
            std::ranges::find(fingers_, touch.finger, [](const Finger& f) { return f.last.finger; });
        if (known != fingers_.end()) {
            // A release can come with a new position, so the finger moves there before it is
            // lifted, and the click is judged where it ended.
            if (touch.phase != Touch::Phase::Down) move(*known, touch.position);
            // A second press of the same finger means that its release was lost.
            if (touch.phase != Touch::Phase::Move) {
                lift(*known, touch.phase == Touch::Phase::Up);
                fingers_.erase(known);
            }
        }
        if (touch.phase == Touch::Phase::Down) press(touch);
    }
    if (input_.wheel != 0) turnWheel();
    for (KeyBinding* binding : runtime_.findAll<KeyBinding>())
        binding->guarded([&] { binding->follow(input_); });
}

void Pointers::endFrame() {
    // Not sooner: the key that closed a field must not act as a control in the same frame.
    input_.isTyping = bool(focused);
}

void Pointers::press(const Touch& touch) {
    Finger& finger = fingers_.emplace_back(Finger{{touch.finger, touch.position}, touch.position});
    finger.pressed = targetAt(touch.position);
    // This may be another object than the pressed one: a button in a list is pressed while the
    // list stands by for a drag.
    finger.dragged = dragTargetFrom(objectAt(touch.position));
    if (focused && focused.get() != finger.pressed.get()) focused->blur();
    hover(finger, finger.pressed.get());
    raise(finger.pressed, &PointerEvents::down, finger.last);
}

void Pointers::move(Finger& finger, Vec2 position) {
    if (position == finger.last.position) return;
    finger.last = {finger.last.finger, position, position - finger.last.position};
    hover(finger, targetAt(position));
    if (!finger.dragged) return;
    if (!finger.isDragging) {
        if (finger.pressed && finger.pressed != finger.dragged) {
            // In a window 1000 pixels high the slack is about 15 pixels, measured from where the
            // press began, so slow drift adds up. When the pressed object is itself the drag
            // target there is no slack, and it stays pressed.
            if (distance(position, finger.pressedAt) < kDragSlack * input_.screenSize.y) return;
            // Emptied here, so that the later `lift` raises neither a second `up` nor a `click`.
            raise(std::exchange(finger.pressed, {}), &PointerEvents::up, finger.last);
        }
        finger.isDragging = true;
        raise(finger.dragged, &PointerEvents::beginDrag, finger.last);
    }
    raise(finger.dragged, &PointerEvents::drag, finger.last);
}

void Pointers::hover(Finger& finger, PointerEvents* target) {
    if (finger.hovered.get() == target) return;
    // The old target is left before the new one is entered, and `hovered` already holds the new
    // one while `exit` runs.
    raise(std::exchange(finger.hovered, target), &PointerEvents::exit, finger.last);
    raise(finger.hovered, &PointerEvents::enter, finger.last);
}

void Pointers::lift(Finger finger, bool mayClick) {
    // Decided before `up` is raised, because a handler of `up` may move or hide the object.
    const bool clicks = mayClick && finger.pressed.get() == targetAt(finger.last.position);
    raise(finger.pressed, &PointerEvents::up, finger.last);
    if (clicks) raise(finger.pressed, &PointerEvents::click, finger.last);
    if (finger.isDragging) raise(finger.dragged, &PointerEvents::endDrag, finger.last);
    hover(finger, nullptr);
}

void Pointers::dropDeactivated(Finger& finger) {
    const auto drop = [&](Ref<PointerEvents>& target, PointerEvents::Event PointerEvents::* farewell,
                          bool isDue) {
        if (!target || target->isLive()) return;
        // Cleared before the farewell, so that it is raised once. An `endDrag` is due only if the
        // drag had begun.
        const Ref<PointerEvents> dropped = std::exchange(target, {});
        if (isDue) raise(dropped, farewell, finger.last);
    };
    drop(finger.pressed, &PointerEvents::up, true);
    drop(finger.dragged, &PointerEvents::endDrag, finger.isDragging);
    drop(finger.hovered, &PointerEvents::exit, true);
}

void Pointers::turnWheel() {
    const Object* under = input_.capturesPointer ? nullptr : objectAt(input_.pointerPosition);
    ScrollView* view = under ? under->getInParents<ScrollView>() : nullptr;
    // Only the view found first is asked. If it does not react, the wheel does nothing.
    if (view && view->reacts()) view->turnWheel(input_.wheel);
}

} // namespace engine
