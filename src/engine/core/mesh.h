#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
    Vec2 lightmapUv;
};

/// Triangles for drawing, collision, navigation and baking. A triangle (a, b, c) faces along
/// cross(b - a, c - a), which is clockwise when seen from the front.
struct Mesh {
    /// A run of indices that is drawn with one material.
    struct Section {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    Bounds bounds;
};

/// A finished mesh never changes, so GPU buffers and collision trees may be kept by its address.
using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace engine
