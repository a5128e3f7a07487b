/*
 * Builds the ground and boxes that the physics tests stand on; the box helpers add an object to
 * the world and hand back its collider, while terrain returns a mesh that the caller still has to
 * give to one.
 */
#pragma once

#include "engine/physics/collider.h"
#include "rig/test_runtime.h"

namespace rig {

inline BoxCollider& addBox(Runtime& runtime, Vec3 center, Vec3 size, Quat rotation = {},
                           Object* parent = nullptr) {
    Object& object = runtime.world().create("box", parent);
    object.setPose({center, rotation});
    return object.add<BoxCollider>(size);
}

/// Its top is at the given height.
inline BoxCollider& addFloor(Runtime& runtime, float height = 0, Object* parent = nullptr) {
    return addBox(runtime, {0, height - 0.5f, 0}, {40, 1, 40}, {}, parent);
}

/// A square of 40 m around the origin, in cells of a metre.
inline SharedMesh terrain(const std::function<float(float x, float z)>& height) {
    constexpr std::uint32_t kRow = 41;
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t i = 0; i < kRow * kRow; ++i) {
        const float x = float(i % kRow) - 20, z = float(i / kRow) - 20;
        mesh->vertices.push_back({.position = {x, height(x, z), z}});
        mesh->bounds.include(mesh->vertices.back().position);
        // The last row and column of points start no cell. Point 0 gives the triangles 0, 41, 1
        // and 1, 41, 42.
        if (x < 20 && z < 20)
            mesh->indices.insert(mesh->indices.end(), {i, i + kRow, i + 1, i + 1, i + kRow, i + kRow + 1});
    }
    return mesh;
}

inline float hills(float x, float z) {
    // Heights stay within 1.5 of nought, and the slope never passes about 25 degrees.
    return std::sin(x * 0.4f) + 0.5f * std::cos(z * 0.5f);
}

} // namespace rig
