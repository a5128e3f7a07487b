#pragma once

#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"

namespace content {

/// Gathers the shapes of one build, and turns them into meshes at its end. Equal meshes are shared, so the
/// tenth copy of a template costs no more GPU memory, and no more collision trees, than the first.
class MeshWorkshop {
public:
    void draw(MeshRenderer& renderer, const Shape& shape, const Material& material, Color tint);
    void block(Object& object, const Shape& shape);
    void afterwards(std::function<void()> call) { lastCalls_.push_back(std::move(call)); }
    void finish();

private:
    struct Job {
        Object* object;
        /// Null for a collision mesh.
        MeshRenderer* renderer;
        std::vector<Material> materials;
        std::vector<Shape> shapes;

        Shape& shapeFor(const Material& material);
    };

    Job& jobFor(Object& object, MeshRenderer* renderer);

    std::vector<Job> jobs_;
    std::vector<std::function<void()>> lastCalls_;
};

/// One section for each shape. The vertices of a face follow each other and are not shared with other faces.
Mesh meshOf(const std::vector<Shape>& shapes, const std::vector<Material>& materials);

} // namespace content
