/*
 * Implements the vector, rotation and box helpers that are too long for the header. Most build on
 * `normalized`, which turns very short vectors into zero; the callers test for that zero to catch
 * directions that do not exist. Angles come in and go out in degrees, and are radians only inside.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

Vec3 anyPerpendicular(Vec3 unit) {
    return normalized(cross(std::abs(unit.y) < 0.9f ? kUp : kRight, unit));
}

} // namespace

Quat blend(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Vec3 normalized(Vec3 vector) {
    const float size = length(vector);
    return size > kShortest ? vector / size : Vec3{};
}

Vec2 normalized(Vec2 vector) {
    return Vec2(normalized(Vec3(vector, 0)));
}

Vec3 projectedOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    // With a zero normal, `unit` is zero and the vector comes back unchanged.
    return vector - unit * dot(vector, unit);
}

float moveTowards(float from, float to, float maxStep) {
    // Arrives exactly instead of overshooting: from 10 to 4 by at most 2 gives 8, and from 5 gives
    // 4.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

float angleBetween(Vec3 a, Vec3 b) {
    // Stays accurate near 0 and 180 degrees, where an arc cosine is not, and needs no unit
    // vectors.
    return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return dot(cross(from, to), axis) < 0 ? -angleBetween(from, to) : angleBetween(from, to);
}

Quat euler(Vec3 angles) {
    // Animation asks for this for every turned joint of every frame; the axes need no normalizing.
    return glm::angleAxis(radians(angles.y), kUp) * glm::angleAxis(radians(angles.x), kRight) *
           glm::angleAxis(radians(angles.z), kForward);
}

Vec3 eulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // Negated because positive pitch looks down: a forward of (0, -1, 1) gives 45 degrees.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one and the same turn.
    if (level < 1e-4f) return degrees(Vec3{pitch, std::atan2(-right.z, right.x), 0});
    return degrees(Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)});
}

Quat turnAbout(Vec3 axis, float angle) {
    const Vec3 unit = normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(radians(angle), unit);
}

Quat lookAlong(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3{}) return {};
    const Vec3 x = normalized(cross(up, z));
    // `forward` runs along `up`, which leaves the roll open, so the shortest turn is taken.
    if (x == Vec3{}) return turnBetween(kForward, z);
    return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat turnBetween(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from), b = normalized(to);
    const Vec3 axis = normalized(cross(a, b));
    if (axis != Vec3{}) return turnAbout(axis, angleBetween(a, b));
    // Without an axis the directions are either opposite, where any perpendicular serves for the
    // half turn, or the same.
    return dot(a, b) < 0 ? turnAbout(anyPerpendicular(a), 180) : Quat{};
}

float angleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit of
    // 1 keeps rounding from pushing the arc cosine out of its domain.
    const float cosine = std::min(std::abs(dot(a, b)), 1.0f);
    // Turns below about 0.16 degrees count as none, so `turnTowards` finishes them in one step.
    return cosine > 0.999999f ? 0 : degrees(2 * std::acos(cosine));
}

Quat turnTowards(Quat from, Quat to, float maxAngle) {
    const float angle = angleBetween(from, to);
    // With 90 degrees to go and 30 allowed, this blends by a third.
    return angle <= maxAngle ? to : blend(from, to, maxAngle / angle);
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::contains(Vec3 point) const {
    // Clamping leaves just the points inside or on the faces unchanged.
    return !isEmpty() && clamp(point, min, max) == point;
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The infinite limits of an empty box would give a centre that is not a number.
    if (isEmpty()) return {};
    const Vec3 middle{matrix * Vec4(center(), 1)};
    const Vec3 half = size() * 0.5f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {middle - reach, middle + reach};
}

} // namespace engine
