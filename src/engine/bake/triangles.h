#pragma once

#include "engine/render/bake_scene.h"

namespace engine::bake {

/// A triangle of a scene, in the subject's space.
struct Triangle {
    std::array<Vec3, 3> corners;
    std::array<Vec3, 3> normals;
    /// The side that it faces.
    Vec3 front;
    /// The share of the light that it passes on.
    Vec3 albedo;
    bool takesLightmap, castsShadows, isTwoSided;
    /// With a lightmap: its corners' places in `BakedLight::coordinates`, and in texels, where a whole number
    /// is a texel's middle.
    std::array<std::uint32_t, 3> vertices;
    std::array<Vec2, 3> texels;

    float area() const { return length(cross(corners[1] - corners[0], corners[2] - corners[0])) / 2; }
};

template <class T>
T weighted(const std::array<T, 3>& values, Vec3 weights) {
    return values[0] * weights[0] + values[1] * weights[1] + values[2] * weights[2];
}

inline Vec3 channelsOf(Color color) {
    return {color.r, color.g, color.b};
}

/// Without those that glow or have no area.
std::vector<Triangle> trianglesOf(const BakeScene& scene);

} // namespace engine::bake
