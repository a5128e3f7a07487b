#pragma once

#include "engine/render/flat_art.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/view.h"

namespace engine::gl {

/// Draws triangles that are made anew in each frame.
class FlatPainter {
public:
    explicit FlatPainter(Gpu& gpu);

    void drawOnScreen(const std::vector<FlatBatch>& batches, Size size);
    void drawInWorld(const std::vector<FlatBatch>& batches, const View& view, const Mat4& placement);
    /// The vertices are in the view's space.
    void draw(const std::vector<FlatVertex>& vertices, const View& view, const Material& material);

private:
    Program& prepare(const FlatBatch& batch, bool inWorld);
    void place(Program& program, const View& view, const Mat4& placement, const Material& material);
    void submit(const std::vector<FlatVertex>& vertices);

    Gpu& gpu_;
    VertexArray layout_;
    Buffer buffer_;
};

} // namespace engine::gl
