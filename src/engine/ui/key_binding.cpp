/*
 * Plays a finger's signals from a key: enter and down on the press, then up, click and exit on
 * release, with no click if interrupted.
 */
#include "engine/ui/key_binding.h"

#include "engine/ui/pointers.h"

namespace engine {

void KeyBinding::onCreate() {
    shared<Pointers>();
    target_ = PointerEvents::of(object());
}

void KeyBinding::follow(const Input& input) {
    if (!isHeld_ && !input.wasPressed(key)) return;
    if (!isLive() || input.isTyping || !target_->reacts()) return lift(false);
    if (!std::exchange(isHeld_, true)) {
        target_->enter({kFinger});
        target_->down({kFinger});
    }
    if (!input.isDown(key)) lift(true);
}

void KeyBinding::lift(bool clicks) {
    // Cleared before any signal, so a handler that disables this component cannot lift twice.
    if (!std::exchange(isHeld_, false) || !target_) return;
    target_->up({kFinger});
    if (clicks) target_->click({kFinger});
    target_->exit({kFinger});
}

} // namespace engine
