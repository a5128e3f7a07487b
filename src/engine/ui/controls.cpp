/*
 * Turns pointer signals into the behaviour of buttons, toggles, sliders and dropdowns. Where a
 * control has a value, `show` stores it and updates the visible parts in silence, and the setter
 * adds the signal if the value differs. Touches go through the setters, so listeners hear of them
 * just as they do of changes by code.
 */
#include "engine/ui/controls.h"

namespace engine {

Button::Button() {
    click.connect([this](const PointerEvent&) { clicked(); });
}

Toggle::Toggle() {
    click.connect([this](const PointerEvent&) { setOn(!isOn_); });
}

void Toggle::setOn(bool isOn) {
    if (isOn == isOn_) return;
    show(isOn);
    changed(isOn);
}

void Toggle::show(bool isOn) {
    isOn_ = isOn;
    if (mark) mark->setActive(isOn);
}

Slider::Slider() {
    down.connect(*this, &Slider::follow);
    drag.connect(*this, &Slider::follow);
}

void Slider::setValue(float value) {
    const float before = value_;
    show(value);
    // Compares what was stored, not what was asked for: at a maximum of 1, setting 5 raises
    // nothing.
    if (value_ != before) changed(value_);
}

void Slider::show(float value) {
    if (std::isnan(value)) return;
    value_ = clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    const float fraction = fractionBetween(minValue, maxValue, value_);
    if (fill) fill->fillAmount = fraction;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = fraction;
    if (readout && describe) readout->text = describe(value_);
}

void Slider::follow(const PointerEvent& event) {
    // The handle's anchors are fractions of its parent, so the touch must be measured there too.
    const Rect& track = (handle ? *handle->object().parent() : object()).require<Rect>();
    if (const auto point = track.fromScreen(event.position)) {
        const Area area = track.area();
        setValue(blend(minValue, maxValue, fractionBetween(area.min.x, area.max.x, point->x)));
    }
}

Dropdown::Dropdown() {
    click.connect([this](const PointerEvent&) { open(); });
}

void Dropdown::setOptions(std::vector<std::string> options) {
    // An open list was built from the old options.
    close();
    options_ = std::move(options);
    show(value_);
}

void Dropdown::setValue(int index) {
    const int before = value_;
    show(index);
    if (value_ != before) changed(value_);
}

void Dropdown::show(int index) {
    // Without options the upper limit is -1, and the outer `max` still gives 0.
    value_ = std::max(0, std::min(index, int(options_.size()) - 1));
    if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::open() {
    if (!list_ && buildList && !options_.empty()) list_ = buildList(*this);
}

void Dropdown::close() {
    // Emptied before the list is destroyed, so a nested call finds nothing to close.
    if (const Ref<Object> list = std::exchange(list_, {})) {
        list->setActive(false);
        list->destroy();
    }
}

void Dropdown::choose(int index) {
    close();
    setValue(index);
}

} // namespace engine
