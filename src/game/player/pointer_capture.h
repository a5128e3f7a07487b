#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

/// Put this on whatever needs the mouse while it is active: a panel, a pop-up, the terminal.
class NeedsPointerTag : public Component {};

/// On a desktop, captures the mouse for looking around while nothing needs it.
class PointerCapture : public Component {
    void onLateFrame() override;
    void onDisable() override;
};

} // namespace game
