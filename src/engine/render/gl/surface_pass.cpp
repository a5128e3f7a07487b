/*
 * Draws one section of a mesh with its material and the light that falls on it. The material and
 * the illumination choose the shader variant, then the uniforms, the textures and the pipeline are
 * set, and the mesh is bound last, just before the draw. Glow runs through all of the lighting:
 * probe, lamps and lightmap are scaled by 1 - glow, so a fully glowing surface needs neither lamps
 * nor lightmap.
 */
#include "engine/render/gl/surface_pass.h"

#include <bit>

namespace engine::gl {
namespace {

constexpr int kVectorsPerLamp = 3;

void setProbe(Program& program, const Probe& probe, float glow) {
    std::array<Vec3, Probe::kTerms> terms;
    for (int term = 0; term < Probe::kTerms; ++term)
        terms[term] = Vec3{probe.at(0, term), probe.at(1, term), probe.at(2, term)} * (1 - glow);
    terms[0] += glow;
    program.set("probe", terms);
}

/// Slots beyond the last lamp stay dark.
void setLamps(Program& program, const Illumination& illumination, int slots, float strength) {
    std::array<Vec4, Illumination::kMostLamps * kVectorsPerLamp> vectors;
    for (int i = 0; i < illumination.lampCount; ++i) {
        const Lamp& lamp = *illumination.lamps[i];
        const Light& light = *lamp.light;
        // With these values the cone term is 1 in all directions, as suits a lamp that is not a
        // spot.
        float coneScale = 0, coneOffset = 1;
        if (light.kind == Light::Kind::Spot) {
            // The least angle of 1 degree keeps the two cosines below apart, as an angle of 0
            // would divide by zero.
            const float halfAngle = radians(std::max(light.spotAngle, 1.0f) / 2);
            // Scale and offset turn the cosine of the angle from the axis into a ramp: 0 at the
            // edge of the cone, and 1 at the edge of its core.
            coneScale = 1 / (std::cos(halfAngle * Light::kSpotCore) - std::cos(halfAngle));
            coneOffset = -std::cos(halfAngle) * coneScale;
        }
        Vec4* slot = &vectors[i * kVectorsPerLamp];
        slot[0] = {lamp.position, 1 / (light.range * light.range)};
        slot[1] = {rgbOf(light.color) * (light.intensity * strength), coneOffset};
        slot[2] = {-lamp.forward * coneScale, 0};
    }
    // Sends what the shader variant declares and not just the lamps in use: 3 lamps in 4 slots
    // send 12 vectors. The slots must not outnumber kMostLamps.
    program.set("lamps", std::span<const Vec4>(vectors).first(slots * kVectorsPerLamp));
}

void setPlacement(Program& program, const Mat4& placement) {
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened object too.
    const glm::mat3 axes(placement);
    const glm::mat3 cofactors{cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])};
    // This product is the determinant. A negative one means that the triangles wind the other way,
    // so the front face is swapped and the cofactors are negated. Mirroring x then flips only the
    // x of a normal. The results are not of unit length if the object is scaled.
    const bool isMirrored = dot(axes[0], cofactors[0]) < 0;
    glFrontFace(isMirrored ? GL_CCW : GL_CW);
    program.set("placement", placement);
    program.set("normalPlacement", isMirrored ? -cofactors : cofactors);
}

} // namespace

void drawSection(Gpu& gpu, const View& view, const SeenMesh& seen, std::size_t section) {
    const MeshRenderer& renderer = *seen.renderer;
    const Material& material = renderer.materials[section];
    const Illumination& illumination = seen.illumination;
    const float glow = clamp01(material.glow);
    const bool isLit = glow < 1;
    // Rounding the number of lamps up keeps the variants, each a pause when first used, few.
    const Features features{
        .textured = material.texture != nullptr,
        .cutout = material.blend == Blend::Cutout,
        .lightmapped = isLit && illumination.lightmap,
        .lights = isLit && illumination.lampCount ? int(std::bit_ceil(unsigned(illumination.lampCount))) : 0,
    };

    Program& program = gpu.use(Shader::Surface, features);
    program.set("viewProjection", view.viewProjection);
    program.set("tint", Vec4(rgbOf(material.tint), material.tint.a));
    program.set("twoSided", float(material.twoSided));
    setPlacement(program, seen.placement);
    setFog(program, view.fog, material);
    setProbe(program, illumination.probe, glow);
    if (features.lights) setLamps(program, illumination, features.lights, 1 - glow);
    if (features.textured) gpu.resources.bind(material.texture, Sampling::Tiled);
    if (features.lightmapped) {
        gpu.resources.bind(*illumination.lightmap, Sampling::Smooth, Unit::Lightmap);
        program.set("lightmapScaleOffset", renderer.lightmapScaleOffset);
        program.set("lightmapStrength", kLightmapRange * (1 - glow));
    }

    // See-through surfaces are tested against depth but do not write it, so they do not hide what
    // is drawn after them.
    gpu.setPipeline(material.blend, material.isSeeThrough() ? DepthUse::Test : DepthUse::TestAndWrite,
                    material.twoSided);
    gpu.resources.bind(renderer.mesh);
    const Mesh::Section& run = renderer.mesh->sections[section];
    // The offset is in bytes: a section that starts at index 300 begins at byte 1200.
    glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    gpu.count(run.indexCount);
}

} // namespace engine::gl
