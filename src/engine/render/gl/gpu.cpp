/*
 * Keeps the state that passes share and sets it in full for each draw, so that a pass need not
 * know what ran before it. Programs are built on first use and then kept.
 */
#include "engine/render/gl/gpu.h"

namespace engine::gl {
namespace {

void enable(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace

Gpu::Gpu() {
    // The sky lies exactly at the depth that the buffer is cleared to.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Program& Gpu::use(Shader shader, Features features) {
    // Builds the program only if this pair is new. The reference stays valid, because a map does
    // not move its entries when it grows.
    Program& program = programs_.try_emplace({shader, features}, shader, features).first->second;
    program.use();
    return program;
}

void Gpu::setPipeline(Blend blend, DepthUse depth, bool twoSided) {
    enable(GL_BLEND, blend == Blend::Alpha || blend == Blend::Additive);
    glBlendFunc(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    enable(GL_DEPTH_TEST, depth != DepthUse::Ignore);
    glDepthMask(depth == DepthUse::TestAndWrite);
    enable(GL_CULL_FACE, !twoSided);
}

void Gpu::clearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::clearDepth() {
    // Clearing obeys the depth mask, which a see-through draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::cover(DepthUse depth) {
    setPipeline(Blend::Opaque, depth);
    // The triangle has no vertex data, but a vertex array without enabled attributes is bound so
    // that no earlier layout is read.
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    count(3);
}

void Gpu::count(std::size_t vertices) {
    ++stats.draws;
    stats.triangles += int(vertices / 3);
}

void setFog(Program& program, const Fog& fog, const Material& material) {
    constexpr float kThinnestBank = 0.01f;
    // The pair makes distance * slope + offset run from 0 at the start to 1 at the end. From 10 to
    // 30 the slope is 0.05 and the offset -0.5, so a distance of 20 gives 0.5. Without fog both
    // are 0.
    const float slope = fog.enabled && material.fogged ? 1 / std::max(fog.end - fog.start, kThinnestBank) : 0;
    program.set("fogRamp", Vec2(slope, -fog.start * slope));
    // What lies behind added light has the fog's colour already.
    program.set("fogColor", material.blend == Blend::Additive ? Vec3() : rgbOf(fog.color));
}

} // namespace engine::gl
