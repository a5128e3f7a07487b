#pragma once

#include "engine/platform/window.h"

namespace engine {

/// Runs the frames of a runtime that is attached to the window, on the wall clock and within
/// `Graphics::frameRateCap`, until it wants to quit or the window is closed.
void runUntilQuit(Runtime& runtime, Window& window);

} // namespace engine
