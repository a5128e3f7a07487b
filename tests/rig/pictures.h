#pragma once

#include "engine/core/bitmap.h"
#include "engine/scene/runtime.h"

namespace engine {
class Window;
}

namespace rig {

/// The one window of this process, opened on first use and never shown.
engine::Window& offscreenWindow();

/// Draws the runtime once, at its `Input::screenSize`.
engine::Bitmap capture(engine::Runtime& runtime);

/// Writes $SALVAGE_SHOTS/name.png; draws nothing when that variable is not set.
void picture(engine::Runtime& runtime, const std::string& name);

} // namespace rig
