#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/view.h"

namespace engine::gl {

/// Fills the pixels that nothing solid has covered.
void drawSky(Gpu& gpu, const View& view);

} // namespace engine::gl
