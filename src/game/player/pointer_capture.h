#pragma once

#include "engine/ui/rect.h"

namespace game {
using namespace engine;

/// Put this on whatever needs the mouse while it is active, such as the terminal.
class NeedsPointerTag : public Component {};

/// While its object is active the HUD's controls do not react, to fingers or to keys.
class BlocksControlsTag : public Component {};

/// On the HUD. On a desktop it captures the mouse for looking around while nothing needs it.
class PointerCapture : public Component {
public:
    /// What a `BlocksControlsTag` switches off.
    Ref<CanvasGroup> controls;

private:
    void onLateFrame() override;
    void onDisable() override;
};

/// For a panel or a pop-up.
inline void makeModal(Object& object) {
    object.add<NeedsPointerTag>();
    object.add<BlocksControlsTag>();
}

} // namespace game
