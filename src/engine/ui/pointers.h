#pragma once

#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class TextInput;

/// Follows every finger across the canvases and raises the pointer events. It also knows which text field
/// has the keyboard.
class Pointers : public System {
public:
    explicit Pointers(Runtime& runtime) : runtime_(runtime), input_(runtime.shared<Input>()) {}

    Ref<TextInput> focused;

    /// The topmost object, of all canvases, that stops a touch at this window pixel.
    Object* objectAt(Vec2 screenPoint) const;

    void point() override;
    void endFrame() override;

private:
    struct Finger {
        PointerEvent last;
        Vec2 pressedAt;
        Ref<PointerEvents> pressed, hovered, dragged;
        bool isDragging = false;
    };

    PointerEvents* targetAt(Vec2 screenPoint) const;
    void press(const Touch& touch);
    void move(Finger& finger, Vec2 position);
    void hover(Finger& finger, PointerEvents* target);
    void lift(Finger finger, bool mayClick);
    void dropDeactivated(Finger& finger);
    void turnWheel();

    Runtime& runtime_;
    Input& input_;
    std::vector<Finger> fingers_;
};

} // namespace engine
