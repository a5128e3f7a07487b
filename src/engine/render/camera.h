#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// A view along its object's forward direction. Every live camera fills the window, in rising `order`.
class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.05f;
    float farPlane = 400;
    LayerMask layers = LayerMask::all();
    Clear clear = Clear::Sky;
    Color clearColor = kBlack;
    int order = 0;
    bool isMain = false;

    /// The oldest live camera that is marked as the main one, or null.
    static Camera* main(Runtime& runtime);

    /// Window pixels from the bottom left; nothing for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 worldPoint) const;
    Ray rayThrough(Vec2 screenPoint) const;

private:
    /// The distance, in pixels, at which the window would fill the view.
    float focalLength() const;
};

} // namespace engine
