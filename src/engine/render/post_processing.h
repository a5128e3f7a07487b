#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// On a live camera, finishes the whole 3D view in one pass, unless `Graphics::postProcessing` is off.
class PostProcessing : public Component {
public:
    float contrast = 1.06f;
    float saturation = 0.92f;
    /// Multiplies the picture.
    Color gain{1.05f, 1.02f, 0.98f};
    /// Is added to the darks.
    Color lift{0.004f, 0.008f, 0.016f};
    /// How much darker the corners are, from 0 to 1.
    float vignette = 0.35f;
    float grain = 0.02f;
};

} // namespace engine
