#include "game/player/pointer_capture.h"

#include "engine/scene/input.h"

namespace game {

void PointerCapture::onLateFrame() {
    controls->interactable = !find<BlocksControlsTag>();
    auto& input = shared<Input>();
    // Holding Alt lends the pointer, for the HUD's buttons, without opening anything.
    input.capturesPointer = !find<NeedsPointerTag>() && !input.isTyping && !input.isDown(Key::Alt);
}

void PointerCapture::onDisable() {
    shared<Input>().capturesPointer = false;
}

} // namespace game
