#include "play/soak/monkey.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <array>

namespace rig {
namespace {

constexpr std::array kKeys{Key::W,     Key::W,      Key::W,      Key::A,      Key::S, Key::D,
                           Key::Shift, Key::Space,  Key::C,      Key::E,      Key::E, Key::F,
                           Key::G,     Key::Digit1, Key::Digit2, Key::Digit3, Key::Q};
/// The first is the director's to press, and the second would move the others out from under its fingers.
constexpr std::array<std::string_view, 2> kLeftAlone{"Leave game", "Edit controls"};

} // namespace

void Monkey::fiddle(Phone& phone, bool taps) {
    auto& input = phone.shared<Input>();
    if (random_.chance(0.15f)) {
        const Key key = random_.pick(kKeys);
        input.isDown(key) ? input.release(key) : input.press(key);
    }
    if (random_.chance(0.05f)) input.mouseMotion = random_.inUnitCircle() * Vec2{500, 150};
    if (taps && random_.chance(0.02f)) tapSomething(phone);
}

void Monkey::letGo(Phone& phone) {
    for (const Key key : kKeys) phone.shared<Input>().release(key);
}

void Monkey::tapSomething(Phone& phone) {
    constexpr int kFinger = 7;
    std::vector<PointerEvents*> widgets = phone.findAll<PointerEvents>();
    std::erase_if(widgets, [](const PointerEvents* widget) {
        return !widget->reacts() || !widget->object().get<Rect>() ||
               std::ranges::count(kLeftAlone, widget->object().name);
    });
    if (widgets.empty()) return;
    const Vec2 point = screenCenter(random_.pick(widgets)->object());
    auto& input = phone.shared<Input>();
    input.touches.push_back({kFinger, Touch::Phase::Down, point});
    input.touches.push_back({kFinger, Touch::Phase::Up, point});
    input.typedText = "x";
}

} // namespace rig
