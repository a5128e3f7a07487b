/*
 * Keeps keys as bits: a repeated press adds a stroke, but pressed_ is set only if the key was up.
 */
#include "engine/scene/input.h"

namespace engine {

void Input::press(Key key) {
    strokes.push_back(key);
    if (!isDown(key)) pressed_ |= bit(key);
    down_ |= bit(key);
}

void Input::release(Key key) {
    down_ &= ~bit(key);
}

void Input::endFrame() {
    touches.clear();
    typedText.clear();
    strokes.clear();
    mouseMotion = {};
    wheel = 0;
    pressed_ = 0;
}

} // namespace engine
