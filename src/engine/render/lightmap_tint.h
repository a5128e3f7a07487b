#pragma once

#include "engine/render/live_texture.h"
#include "engine/scene/pending.h"

namespace engine {

/// Colours for a lightmap that keeps its kinds of light apart: the sun's in red, the sky's in green and
/// that of lamps in blue.
struct LightmapTint {
    Color sun;
    Color sky;
    Color lamps = rgb(0xffd9a0);

    Bitmap appliedTo(const Bitmap& lightmap) const;
};

struct TintJob {
    SharedTexture lightmap;
    LightmapTint colors;
    Pending<Bitmap> result;
};

} // namespace engine
