#pragma once

#include "engine/render/gl/flat_painter.h"

namespace engine::gl {

/// Draws what is solid from near to far, then the sky, then what is see-through from far to near.
void drawView(Gpu& gpu, FlatPainter& flats, const View& view);

} // namespace engine::gl
