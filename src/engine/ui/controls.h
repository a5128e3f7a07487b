#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace engine {

class Button : public PointerEvents {
public:
    Button();

    Signal<> clicked;
};

class Toggle : public PointerEvents {
public:
    Toggle();

    Signal<bool> changed;
    /// Active while the toggle is on.
    Ref<Object> mark;

    bool isOn() const { return isOn_; }
    /// Raises `changed` when the state is another than before.
    void setOn(bool isOn);
    /// Like `setOn`, without the signal.
    void show(bool isOn);

private:
    bool isOn_ = false;
};

/// A value between two limits, from left to right. One that is not `interactable` is a plain bar.
class Slider : public PointerEvents {
public:
    Slider();

    Signal<float> changed;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Both are optional. The handle travels across its parent.
    Ref<Image> fill;
    Ref<Rect> handle;
    /// Optional too: a text that `describe` fills with the value whenever it is shown.
    Ref<Text> readout;
    std::function<std::string(float)> describe;

    float value() const { return value_; }
    /// Holds the value within the limits, and raises `changed` when it is another than before.
    void setValue(float value);
    /// Like `setValue`, without the signal.
    void show(float value);

private:
    void onEnable() override { show(value_); }
    void follow(const PointerEvent& event);

    float value_ = 0;
};

/// One choice out of a list that opens on a tap.
class Dropdown : public PointerEvents {
public:
    Dropdown();

    Signal<int> changed;
    Ref<Text> caption;
    /// Makes the open list, whose rows call `choose`. It is destroyed when the list closes.
    std::function<Object&(Dropdown&)> buildList;

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);

    int value() const { return value_; }
    /// Holds the index within the options, and raises `changed` when it is another than before.
    void setValue(int index);
    /// Like `setValue`, without the signal.
    void show(int index);

    bool isOpen() const { return bool(list_); }
    void open();
    void close();
    void choose(int index);

private:
    void onDisable() override { close(); }

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Object> list_;
};

} // namespace engine
