#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Casts no shadows. Spot and directional lights shine along the object's forward direction. A renderer
/// gets the eight point and spot lights that matter most to it, and each costs time in every pixel.
class Light : public Component {
public:
    enum class Kind { Point, Spot, Directional };
    /// The part of a spot light's opening that is fully bright.
    static constexpr float kSpotCore = 0.3f;

    Kind kind = Kind::Point;
    Color color;
    /// At 1, a surface that is close and faces the light shows its own colour.
    float intensity = 1;
    /// The light fades as (1 - (distance / range)²)², and as c (2 - c) with the cosine c of its incidence.
    float range = 10;
    /// The cone's whole opening.
    float spotAngle = 50;
    /// What it shines on.
    LayerMask layers = LayerMask::all();
    /// Lightmaps and probes hold this light already, so it is skipped on renderers that are lit by either.
    bool baked = false;
};

} // namespace engine
