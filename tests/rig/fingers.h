#pragma once

#include "engine/scene/input.h"
#include "rig/test_runtime.h"

#include <map>

namespace rig {

/// An active object of a shown canvas, by its name or by the text that it shows; one that a finger can
/// reach comes before one that is covered. Null when there is none.
Object* findWidget(Runtime& runtime, std::string_view nameOrText);
/// In window pixels.
Vec2 screenCenter(const Object& widget);
/// Every text of the active objects on shown canvases.
std::vector<std::string> shownTexts(Runtime& runtime);

/// A player's hands: they act through `Input` alone, and each action lasts at least a frame. Naming a widget
/// that is missing, or covered by another, throws.
class Fingers {
public:
    /// `nextFrame` runs one frame of this runtime, and of any that must keep step with it.
    Fingers(Runtime& runtime, std::function<void()> nextFrame);
    explicit Fingers(TestRuntime& runtime);

    /// As any player would. Every touch does this first.
    void waitOutBlocker();
    /// Where to touch a widget. One in a list is first scrolled into view.
    Vec2 reach(std::string_view widget);

    Fingers& press(Vec2 point, int finger = 0);
    Fingers& press(std::string_view widget, int finger = 0) { return press(reach(widget), finger); }
    Fingers& slide(Vec2 pixels, int finger = 0);
    Fingers& lift(int finger = 0);

    // These use a finger of their own, so they leave a pressed one alone.
    Fingers& tap(std::string_view widget) { return hold(widget, 0); }
    Fingers& hold(std::string_view widget, float seconds);
    Fingers& drag(std::string_view widget, Vec2 pixels);

    Fingers& type(std::string_view text);
    /// Presses the key for a frame.
    Fingers& strike(Key key);

private:
    Fingers& touch(int finger, Touch::Phase phase, Vec2 point);

    Runtime& runtime_;
    Input& input_;
    std::function<void()> nextFrame_;
    std::map<int, Vec2> points_;
};

} // namespace rig
