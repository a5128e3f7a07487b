#pragma once

#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Lets a key act as a finger on its object, while that reacts and nobody is typing.
class KeyBinding : public Component {
public:
    static constexpr int kFinger = -2;

    explicit KeyBinding(Key key) : key(key) {}

    Key key;

private:
    friend class Pointers;

    void onCreate() override;
    void onDisable() override { lift(false); }
    void follow(const Input& input);
    void lift(bool clicks);

    Ref<PointerEvents> target_;
    bool isHeld_ = false;
};

} // namespace engine
