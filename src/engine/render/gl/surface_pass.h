#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/view_lighting.h"

namespace engine::gl {

/// A renderer that is in view.
struct SeenMesh {
    const MeshRenderer* renderer;
    Mat4 placement;
    Bounds bounds;
    Illumination illumination;
};

void drawSection(Gpu& gpu, const View& view, const SeenMesh& seen, std::size_t section);

} // namespace engine::gl
