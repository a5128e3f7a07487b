#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"

#include <array>

namespace engine {

template <class T>
std::vector<T*> allLive(Runtime& runtime) {
    std::vector<T*> found = runtime.findAll<T>();
    std::erase_if(found, [](const T* component) { return !component->isLive(); });
    return found;
}

/// What one camera sees in one frame. Its positions have the world's axes and the eye as their origin, which
/// keeps them precise far from the world's own.
class View {
public:
    View(const Camera& camera, const Environment& environment, float aspect);

    const Camera& camera;
    const Environment& environment;
    /// In the world.
    Vec3 eye;
    bool isUnderground;
    Fog fog;
    Probe ambient;
    /// From a place in the picture, x and y from -1 to 1 and z 1, to a direction.
    glm::mat3 sight;
    Mat4 viewProjection;

    /// From the object's space, or the world's, to the view's; with `StepSmoothing` applied.
    Mat4 placement(const Object& object) const;
    Mat4 worldPlacement() const;

    bool shows(const Object& object) const { return camera.layers.has(object.layer()); }
    bool frames(const Bounds& bounds) const;
    bool isLostInFog(float distance) const { return fog.enabled && distance > fog.end; }

private:
    Vec3 smoothingOffset(const Object& object) const;

    std::vector<std::pair<const Object*, Vec3>> smoothed_;
    Vec3 eyeOffset_;
    /// They face inwards.
    std::array<Vec4, 6> planes_;
};

/// 0 from inside.
float distanceTo(const Bounds& bounds, Vec3 point = {});

} // namespace engine
