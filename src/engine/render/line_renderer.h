#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A ribbon through points that always faces the camera.
class LineRenderer : public Component {
public:
    std::vector<Vec3> points;
    /// Off: the points are in the object's space.
    bool inWorldSpace = true;
    float startWidth = 0.02f;
    float endWidth = 0.02f;
    Color startColor;
    Color endColor;
    /// Its texture is stretched along the whole line.
    Material material{.glow = 1, .blend = Blend::Alpha};
};

} // namespace engine
