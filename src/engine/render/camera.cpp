/*
 * Converts between world points and window pixels by one pinhole projection about the window's
 * centre. Both directions must share focalLength, or a point's ray would miss it.
 */
#include "engine/render/camera.h"

#include "engine/scene/input.h"

namespace engine {

Camera* Camera::main(Runtime& runtime) {
    for (Camera* camera : runtime.findAll<Camera>())
        if (camera->isMain && camera->isLive()) return camera;
    return nullptr;
}

std::optional<Vec2> Camera::toScreen(Vec3 worldPoint) const {
    const Vec3 seen = inverse(object().rotation()) * (worldPoint - position());
    if (seen.z <= 0) return std::nullopt;
    return shared<Input>().screenSize * 0.5f + Vec2(seen) * (focalLength() / seen.z);
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec3 seen{screenPoint - shared<Input>().screenSize * 0.5f, focalLength()};
    return {position(), object().rotation() * normalized(seen)};
}

float Camera::focalLength() const {
    // At 720 pixels and 60 degrees, 360 / tan(30 degrees) is about 624.
    return shared<Input>().screenSize.y * 0.5f / std::tan(radians(fieldOfView) * 0.5f);
}

} // namespace engine
