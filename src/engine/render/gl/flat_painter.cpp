/*
 * Streams vertex lists through one shared buffer and draws them as plain triangles. Each public
 * method sets the pipeline first, then picks a program and its texture, sets that program's
 * uniforms and submits the vertices. The order matters, because uniforms go to the program in use.
 * Nothing here writes depth, so what is drawn later covers what was drawn before.
 */
#include "engine/render/gl/flat_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine::gl {

// The vertex array remembers the buffer and the field offsets, so this is done once, and refilling
// the buffer later leaves it valid.
FlatPainter::FlatPainter(Gpu& gpu) : gpu_(gpu) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    feed(Attribute::Position, &FlatVertex::position);
    feed(Attribute::Uv, &FlatVertex::uv);
    feed(Attribute::Color, &FlatVertex::color);
}

void FlatPainter::drawOnScreen(const std::vector<FlatBatch>& batches, Size size) {
    Mat4 projection = glm::ortho(0.0f, float(size.x), 0.0f, float(size.y));
    // Puts vertices at depth 0 whatever their z, so that none is clipped for lying too near or too
    // far.
    projection[2][2] = 0;
    gpu_.setPipeline(Blend::Alpha, DepthUse::Ignore);
    for (const FlatBatch& batch : batches) {
        Program& program = prepare(batch, false);
        program.set("placement", Mat4(1));
        program.set("viewProjection", projection);
        submit(batch.vertices);
    }
}

void FlatPainter::drawInWorld(const std::vector<FlatBatch>& batches, const View& view,
                              const Mat4& placement) {
    gpu_.setPipeline(Blend::Alpha, DepthUse::Test);
    // Lettering may lie right on a wall.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the triangles towards the viewer: the first grows with their slope, the
    // second is a constant in the smallest steps of depth.
    glPolygonOffset(-1, -4);
    for (const FlatBatch& batch : batches) {
        place(prepare(batch, true), view, placement, {});
        submit(batch.vertices);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void FlatPainter::draw(const std::vector<FlatVertex>& vertices, const View& view, const Material& material) {
    if (vertices.empty()) return;
    // Blends other than additive are drawn as alpha here, since these vertices never take the
    // opaque path.
    gpu_.setPipeline(material.blend == Blend::Additive ? Blend::Additive : Blend::Alpha, DepthUse::Test);
    if (material.texture) gpu_.resources.bind(material.texture, Sampling::Tiled);
    place(gpu_.use(Shader::Flat, {.textured = material.texture != nullptr, .fogged = true}), view, Mat4(1),
          material);
    submit(vertices);
}

Program& FlatPainter::prepare(const FlatBatch& batch, bool inWorld) {
    if (batch.texture) gpu_.resources.bind(batch.texture, Sampling::Fine);
    // Both textures go to the same unit, so the live one wins if a batch has both.
    if (batch.liveTexture)
        gpu_.resources.bind(batch.liveTexture, inWorld ? Sampling::Fine : Sampling::Smooth);
    return gpu_.use(Shader::Flat, {.textured = batch.texture || batch.liveTexture, .fogged = inWorld});
}

void FlatPainter::place(Program& program, const View& view, const Mat4& placement, const Material& material) {
    program.set("placement", placement);
    program.set("viewProjection", view.viewProjection);
    setFog(program, view.fog, material);
}

void FlatPainter::submit(const std::vector<FlatVertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Giving the buffer new storage for each list lets the driver keep the old contents for draws
    // that still need them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(FlatVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    gpu_.count(vertices.size());
}

} // namespace engine::gl
