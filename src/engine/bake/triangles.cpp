/*
 * Flattens the surfaces of a scene into one list of placed triangles for the bake. Each section of
 * a mesh takes the material at the same position in its surface's list; glowing sections are
 * skipped whole. Triangles are built first and tested for area afterwards.
 */
#include "engine/bake/triangles.h"

namespace engine::bake {
namespace {

/// Textures are not painted for the bake: they are all of about this brightness.
constexpr float kTextureBrightness = 0.8f;
// Also keeps out collapsed triangles, whose `front` could not be normalized.
constexpr float kSmallestArea = 1e-8f;

Triangle triangleAt(const BakeScene::Surface& surface, const Material& material, std::uint32_t firstIndex,
                    std::uint32_t firstVertex) {
    Triangle triangle{.takesLightmap = surface.takesLightmap,
                      .castsShadows = surface.castsShadows && material.blend == Blend::Opaque,
                      .isTwoSided = material.twoSided};
    // The inverse transpose keeps normals at right angles to their surface when the placement
    // scales unevenly.
    const glm::mat3 normalPlacement = glm::transpose(inverse(glm::mat3(surface.placement)));
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t index = surface.mesh->indices[firstIndex + i];
        const Vertex& vertex = surface.mesh->vertices[index];
        triangle.vertices[i] = firstVertex + index;
        triangle.corners[i] = surface.placement * Vec4(vertex.position, 1);
        triangle.normals[i] = normalized(normalPlacement * vertex.normal);
        triangle.albedo += channelsOf(vertex.color * material.tint) / 3.0f;
    }
    if (material.texture) triangle.albedo *= kTextureBrightness;
    const auto& [a, b, c] = triangle.corners;
    // A mirroring placement reverses the winding and so the cross product; the determinant is then
    // negative and turns it back.
    triangle.front = glm::normalize(cross(b - a, c - a) * glm::determinant(normalPlacement));
    return triangle;
}

} // namespace

std::vector<Triangle> trianglesOf(const BakeScene& scene) {
    std::vector<Triangle> triangles;
    std::uint32_t firstVertex = 0;
    for (const BakeScene::Surface& surface : scene.surfaces) {
        for (std::size_t i = 0; i < surface.mesh->sections.size(); ++i) {
            // Throws when the surface has fewer materials than its mesh has sections.
            const Material& material = surface.materials.at(i);
            if (material.glow >= 1) continue;
            const auto [first, count] = surface.mesh->sections[i];
            for (std::uint32_t index = first; index < first + count; index += 3) {
                Triangle triangle = triangleAt(surface, material, index, firstVertex);
                // Replaces the colour by the mean of its channels: (0.9, 0.3, 0.3) becomes 0.5 in
                // each.
                if (scene.keepsKindsApart) triangle.albedo = Vec3(dot(triangle.albedo, Vec3(1.0f / 3)));
                if (triangle.area() > kSmallestArea) triangles.push_back(triangle);
            }
        }
        // Only lightmapped surfaces use up numbers. With meshes of 100 vertices (lightmapped), 50
        // (not) and 80 (lightmapped), the bases are 0, 100 and 100, so `vertices` means nothing on
        // a triangle without a lightmap.
        if (surface.takesLightmap) firstVertex += std::uint32_t(surface.mesh->vertices.size());
    }
    return triangles;
}

} // namespace engine::bake
