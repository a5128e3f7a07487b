/*
 * Fixes one camera's fog, ambient light and matrices in the constructor, and the const methods
 * answer from them. Smoothing offsets are gathered first, because the eye's own is then looked up
 * among them. The projection holds the camera's rotation but no translation, so it fits only
 * positions with the eye already subtracted, as the placements have, and frames needs its bounds
 * in that space too.
 */
#include "engine/render/view.h"

#include "engine/render/graphics.h"
#include "engine/render/step_smoothing.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

View::View(const Camera& camera, const Environment& environment, float aspect)
    : camera(camera), environment(environment) {
    for (const StepSmoothing* smoothing : allLive<StepSmoothing>(camera.runtime()))
        if (const Vec3 offset = smoothing->drawnOffset(); offset != Vec3())
            smoothed_.emplace_back(&smoothing->object(), offset);
    eye = camera.position();
    eyeOffset_ = smoothingOffset(camera.object());

    isUnderground = eye.y < environment.underground.height;
    fog = isUnderground ? environment.underground.fog : environment.fog;
    const float viewDistance = camera.shared<Graphics>().viewDistance;
    fog.start *= viewDistance;
    fog.end *= viewDistance;
    ambient = isUnderground ? Probe::uniform(environment.underground.ambient) : environment.ambientProbe();

    const Quat rotation = camera.object().rotation();
    const float opening = radians(camera.fieldOfView);
    const float halfHeight = std::tan(opening / 2);
    sight = {rotation * kRight * (halfHeight * aspect), rotation * kUp * halfHeight, rotation * kForward};
    viewProjection = glm::perspectiveLH_NO(opening, aspect, camera.nearPlane, camera.farPlane) *
                     glm::mat4_cast(inverse(rotation));

    // A point is inside when x, y and z lie between -w and w, so row 3 plus or minus another row
    // gives a plane that is negative outside. The planes are not normalized: enough for a sign,
    // not for a distance.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Mat4 View::placement(const Object& object) const {
    Mat4 matrix = object.matrix();
    // The small offsets are added after the large positions have cancelled.
    matrix[3] -= Vec4(eye, 0);
    matrix[3] += Vec4(smoothingOffset(object) - eyeOffset_, 0);
    return matrix;
}

Mat4 View::worldPlacement() const {
    Mat4 matrix(1);
    matrix[3] = Vec4(-eye - eyeOffset_, 1);
    return matrix;
}

bool View::frames(const Bounds& bounds) const {
    if (bounds.isEmpty()) return false;
    const Vec3 centre = bounds.center(), extent = bounds.size() * 0.5f;
    // The extent term reaches the box's innermost corner. With normal (1, 0, 0), w 5 and centre x
    // -7, an extent of 1 gives -1 and is rejected; 3 gives 1 and passes.
    for (const Vec4& plane : planes_)
        if (dot(Vec3(plane), centre) + dot(glm::abs(Vec3(plane)), extent) + plane.w < 0) return false;
    return true;
}

Vec3 View::smoothingOffset(const Object& object) const {
    // Offsets add up along the parents. Where an object and the camera share a smoothed parent,
    // its offset cancels in placement.
    Vec3 total;
    for (const Object* link = &object; link; link = link->parent())
        for (const auto& [smoothed, offset] : smoothed_)
            if (smoothed == link) total += offset;
    return total;
}

float distanceTo(const Bounds& bounds, Vec3 point) {
    return distance(point, clamp(point, bounds.min, bounds.max));
}

} // namespace engine
