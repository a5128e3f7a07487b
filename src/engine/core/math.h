#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

/// Space is in metres and left-handed: +x right, +y up, +z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::clamp;
using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// The blend of `from` and `to`, with `t` held between 0 and 1.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}
/// Turns along the shorter arc.
Quat blend(const Quat& from, const Quat& to, float t);

/// Where `value` lies between `from` and `to`, from 0 to 1.
constexpr float fractionBetween(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 vector);
Vec2 normalized(Vec2 vector);
constexpr Vec3 flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
Vec3 projectedOnPlane(Vec3 vector, Vec3 normal);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
float angleBetween(Vec3 a, Vec3 b);
/// Positive when a positive turn about `axis` takes `from` to `to`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Applied z, then x, then y: positive pitch (x) looks down, positive yaw (y) turns right.
Quat euler(Vec3 angles);
inline Quat euler(float pitch, float yaw, float roll) {
    return euler({pitch, yaw, roll});
}
/// Each angle lies between -180 and 180.
Vec3 eulerAngles(Quat rotation);
Quat turnAbout(Vec3 axis, float angle);
/// No rotation when `forward` is zero.
Quat lookAlong(Vec3 forward, Vec3 up = kUp);
Quat turnBetween(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
Quat turnTowards(Quat from, Quat to, float maxAngle);

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    bool contains(Vec3 point) const;
    Bounds transformed(const Mat4& matrix) const;
};

} // namespace engine
