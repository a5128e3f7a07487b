/*
 * Works a runtime's interface by adding touches, keys and text to its input and running frames so
 * that the game can react. A widget is found by name or shown text, scrolled into view if need be
 * and checked for covers before its middle is touched. Touches go through one method that
 * remembers each finger's last point, from which slides and lifts carry on.
 */
#include "rig/fingers.h"

#include "engine/ui/pointers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace rig {
namespace {

constexpr int kSpareFinger = 9;

bool isShown(const Object& object) {
    const Canvas* canvas = object.getInParents<Canvas>();
    return canvas && canvas->isShown();
}

/// What a touch in the widget's middle lands on, if that is not a part of the widget or what carries it.
const Object* coverOf(const Object& widget) {
    const Object* touched = widget.runtime().shared<Pointers>().objectAt(screenCenter(widget));
    if (!touched) return nullptr;
    const bool isSameCanvas = touched->getInParents<Canvas>() == widget.getInParents<Canvas>();
    // A label may take the touch for the button around it, and a panel for a widget inside it;
    // neither counts as a cover. On another canvas, even a relative does.
    return isSameCanvas && (touched->isWithin(widget) || widget.isWithin(*touched)) ? nullptr : touched;
}

bool isInView(const Object& widget) {
    const Placed placed = Placed::of(widget);
    return placed.clip.contains(placed.toCanvas(placed.area.center()));
}

} // namespace

Object* findWidget(Runtime& runtime, std::string_view nameOrText) {
    Object* covered = nullptr;
    for (const Rect* rect : runtime.findAll<Rect>()) {
        Object& object = rect->object();
        const Text* text = object.get<Text>();
        const bool matches =
            object.name == nameOrText || (text && text->isLive() && text->text == nameOrText);
        if (!matches || !isShown(object)) continue;
        if (!coverOf(object)) return &object;
        // Kept as a second choice, so that `reach` can name what covers it instead of calling it
        // missing.
        if (!covered) covered = &object;
    }
    return covered;
}

Vec2 screenCenter(const Object& widget) {
    constexpr Vec2 kOffScreen{-1, -1};
    const Rect& rect = widget.require<Rect>();
    return rect.toScreen(rect.area().center()).value_or(kOffScreen);
}

std::vector<std::string> shownTexts(Runtime& runtime) {
    std::vector<std::string> texts;
    for (const Text* text : runtime.findAll<Text>())
        if (text->isLive() && !text->text.empty() && isShown(text->object())) texts.push_back(text->text);
    return texts;
}

Fingers::Fingers(Runtime& runtime, std::function<void()> nextFrame)
    : runtime_(runtime), input_(runtime.shared<Input>()), nextFrame_(std::move(nextFrame)) {}

Fingers::Fingers(TestRuntime& runtime) : Fingers(runtime, [&runtime] { runtime.frames(); }) {}

Vec2 Fingers::reach(std::string_view name) {
    waitOutBlocker();
    const Object* widget = findWidget(runtime_, name);
    if (!widget) throw std::runtime_error(fmt::format("No widget \"{}\" is shown", name));
    if (ScrollView* list = widget->getInParents<ScrollView>(); list && !isInView(*widget)) {
        // The content's y falls downwards, so its negative is the depth. Taking off half the
        // list's height puts the widget in the middle: depth 500 in a list 300 high scrolls to
        // 350.
        const float depth = -list->content->fromScreen(screenCenter(*widget)).value().y;
        list->scrollTo(depth - list->object().require<Rect>().extent().y / 2);
    }
    if (const Object* cover = coverOf(*widget))
        throw std::runtime_error(fmt::format("The widget \"{}\" is covered by {}", name, cover->path()));
    return screenCenter(*widget);
}

void Fingers::waitOutBlocker() {
    if (!findWidget(runtime_, "start blocker")) return;
    while (findWidget(runtime_, "start blocker")) nextFrame_();
    nextFrame_();
}

Fingers& Fingers::press(Vec2 point, int finger) {
    waitOutBlocker();
    return touch(finger, Touch::Phase::Down, point);
}

Fingers& Fingers::slide(Vec2 pixels, int finger) {
    // Counts from the finger's last point; `at` throws for a finger that has never touched.
    return touch(finger, Touch::Phase::Move, points_.at(finger) + pixels);
}

Fingers& Fingers::lift(int finger) {
    return touch(finger, Touch::Phase::Up, points_.at(finger));
}

Fingers& Fingers::hold(std::string_view widget, float seconds) {
    press(widget, kSpareFinger);
    // The press has already run a frame, so counting starts at 1: a hold of 0 seconds lifts at
    // once, and one as long as three frames runs two more here.
    for (int frame = 1; float(frame) * kFrame < seconds; ++frame) nextFrame_();
    return lift(kSpareFinger);
}

Fingers& Fingers::drag(std::string_view widget, Vec2 pixels) {
    return press(widget, kSpareFinger).slide(pixels, kSpareFinger).lift(kSpareFinger);
}

Fingers& Fingers::type(std::string_view text) {
    input_.typedText += text;
    nextFrame_();
    return *this;
}

Fingers& Fingers::strike(Key key) {
    input_.press(key);
    // One frame with the key down and one after its release, so that two strikes in a row stay
    // separate.
    nextFrame_();
    input_.release(key);
    nextFrame_();
    return *this;
}

Fingers& Fingers::touch(int finger, Touch::Phase phase, Vec2 point) {
    input_.touches.push_back({finger, phase, point});
    input_.pointerPosition = points_[finger] = point;
    nextFrame_();
    return *this;
}

} // namespace rig
