#pragma once

#include "content/kit/icons.h"
#include "content/kit/theme.h"
#include "engine/ui/controls.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace game {
class FP_Button;
class FP_Joystick;
} // namespace game

/// The parts that screens are made of. Each function adds a child to `parent` and returns its main
/// component. A `key` is an English text that is shown translated, and names the object too.
namespace content::widgets {
using namespace engine;

/// Where a widget lies in its parent: the fields of a `Rect`.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, offset, size;
};

/// The widget's `anchor` point (see `align`) lies `offset` from the same point of its parent; y is up.
constexpr Place at(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
/// Fills the parent, but for the margins.
constexpr Place stretch(float left, float bottom, float right, float top) {
    return {{0, 0},
            {1, 1},
            align::center,
            {(left - right) / 2, (bottom - top) / 2},
            {-left - right, -bottom - top}};
}
constexpr Place stretch(float margin = 0) {
    return stretch(margin, margin, margin, margin);
}
/// As wide as the parent, but for `sides`, and `fromTop` below its top.
constexpr Place row(float fromTop, float height = theme::touchSize, float sides = 0) {
    return {align::topLeft, align::topRight, align::top, {0, -fromTop}, {-2 * sides, height}};
}

struct TextStyle {
    float size = theme::bodyText;
    Color color = theme::amber;
    Vec2 alignment = align::center;
    Typeface typeface = Typeface::Regular;
    /// For text that stands straight over the scene.
    bool shadow = false;
};

/// Covers the window; the higher `order` lies on top.
Canvas& overlay(Object& parent, std::string name, int order = 0);
/// A screen in the world, `width` units across, read by looking along its +z.
Canvas& worldScreen(Object& parent, std::string name, Vec2 metres, float width = 1280);

/// An empty rectangle that holds others.
Rect& group(Object& parent, std::string name, const Place& place = stretch());
/// With no texture, a plain colour.
Image& image(Object& parent, std::string name, const Place& place, Texture texture,
             Color color = theme::amber);
/// A dark plate with an outline. It stops touches.
Image& panel(Object& parent, std::string name, const Place& place);
/// A plate with an outline of its own colour, as the signs over the scene have; touches pass it by.
Image& framedPlate(Object& parent, std::string name, const Place& place, Color fill, Color edge);

/// Shown as it stands: names, numbers, and whatever code writes.
Text& text(Object& parent, std::string name, const Place& place, std::string content = {},
           const TextStyle& style = {});
Text& label(Object& parent, const std::string& key, const Place& place, const TextStyle& style = {});

enum class Emphasis { Plain, Primary, Danger };
/// With an empty key, its caption (the first `Text` below it) is left to the caller.
Button& button(Object& parent, const std::string& key, const Place& place,
               Emphasis emphasis = Emphasis::Plain);
/// Round, with its pivot in the middle. The sign is the child "icon".
Button& iconButton(Object& parent, std::string name, const Place& place, Texture icon);
/// Looks like an icon button, but is silent and is read while it is held.
game::FP_Button& touchButton(Object& parent, std::string name, const Place& place, Texture icon);
game::FP_Joystick& joystick(Object& parent, std::string name, const Place& place);
/// The look of a round button alone.
Rect& roundFace(Object& parent, std::string name, const Place& place, Texture icon);

/// A box at the left, with its label beside it.
Toggle& toggle(Object& parent, const std::string& key, const Place& place);
Slider& slider(Object& parent, std::string name, const Place& place, float minValue = 0, float maxValue = 1);
/// A gauge from 0 to 1 that touches pass through.
Slider& bar(Object& parent, std::string name, const Place& place, Color color = theme::amber);
TextInput& textInput(Object& parent, std::string name, const Place& place,
                     const std::string& placeholderKey = {});
Dropdown& dropdown(Object& parent, std::string name, const Place& place,
                   std::vector<std::string> options = {});
/// Add rows to `content->object()`, each placed with `row(0, height)`: a `Column` stacks them, unless
/// `stacks` is off and whoever adds the rows places them and sizes the content.
ScrollView& scrollView(Object& parent, std::string name, const Place& place, bool stacks = true);

struct Dialog {
    /// Covers the parent and stops its touches; switch this on and off.
    Object& root;
    Text& title;
    /// The room below the title, within the padding.
    Object& body;
};
/// With an empty key, the title is left to the caller.
Dialog dialog(Object& parent, std::string name, const std::string& titleKey, Vec2 size);

} // namespace content::widgets
