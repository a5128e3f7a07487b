/*
 * Gathers the shapes of a build into jobs, one for each pair of object and renderer, and turns
 * them into meshes at the end. `draw` and `block` only add to a job; `finish` merges each job into
 * one mesh, shares it through a library, and gives it to the renderer or to a new collider. The
 * late calls come after that, so they find the meshes in place.
 */
#include "content/kit/mesh_workshop.h"

#include "engine/physics/collider.h"

#include <algorithm>
#include <unordered_map>

namespace content {
namespace {

/// One for each runtime.
class MeshLibrary {
public:
    SharedMesh share(Mesh mesh) {
        std::weak_ptr<const Mesh>& known = byContent_[fingerprint(mesh)];
        SharedMesh shared = known.lock();
        // Also runs when the earlier mesh has been released, since the library holds meshes weakly
        // and keeps none of them alive.
        if (!shared) known = shared = std::make_shared<const Mesh>(std::move(mesh));
        return shared;
    }

private:
    template <class T>
    static std::size_t fingerprint(const std::vector<T>& list) {
        // Hashes the raw bytes, so `T` must have no padding, which could differ between equal
        // lists.
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)});
    }
    static std::size_t fingerprint(const Mesh& mesh) {
        return (fingerprint(mesh.vertices) * 31 + fingerprint(mesh.indices)) * 31 +
               fingerprint(mesh.sections);
    }

    std::unordered_map<std::size_t, std::weak_ptr<const Mesh>> byContent_;
};

/// Along the axis that the face looks along most, so that neighbouring faces continue each other's pattern.
Vec2 projected(Vec3 point, Vec3 facing) {
    const Vec3 weight = glm::abs(facing);
    // Ties go to the upright projections: a face looking along {0, 1, 1} takes x and y.
    if (weight.y > weight.x && weight.y > weight.z) return {point.x, point.z};
    return {weight.x > weight.z ? point.z : point.x, point.y};
}

void append(Mesh& mesh, const Shape& shape, float metresPerRepeat) {
    const Vertex* corner = shape.corners.data();
    for (const Shape::Face& face : shape.faces) {
        const auto first = std::uint32_t(mesh.vertices.size());
        const Vec3 facing = corner[0].normal + corner[1].normal + corner[2].normal;
        for (int i = 0; i < face.cornerCount; ++i) {
            Vertex& vertex = mesh.vertices.emplace_back(*corner++);
            if (!face.fitted) vertex.uv = projected(vertex.position, facing) / metresPerRepeat;
            mesh.bounds.include(vertex.position);
            // A fan around the first corner: four corners give {0, 1, 2} and {0, 2, 3}. That fits
            // convex faces.
            if (i >= 2) mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
        }
    }
}

} // namespace

Mesh meshOf(const std::vector<Shape>& shapes, const std::vector<Material>& materials) {
    Mesh mesh;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const auto firstIndex = std::uint32_t(mesh.indices.size());
        append(mesh, shapes[i], materials[i].metresPerRepeat);
        // One section for each material, in the same order as the list that the renderer gets.
        mesh.sections.push_back({firstIndex, std::uint32_t(mesh.indices.size()) - firstIndex});
    }
    return mesh;
}

void MeshWorkshop::draw(MeshRenderer& renderer, const Shape& shape, const Material& material, Color tint) {
    jobFor(renderer.object(), &renderer).shapeFor(material) += shape.tinted(tint);
}

void MeshWorkshop::block(Object& object, const Shape& shape) {
    jobFor(object, nullptr).shapeFor({}) += shape;
}

void MeshWorkshop::finish() {
    for (Job& job : jobs_) {
        // `meshOf` reads the materials, so this has to come before they are moved away below.
        SharedMesh mesh =
            job.object->runtime().shared<MeshLibrary>().share(meshOf(job.shapes, job.materials));
        if (job.renderer) {
            job.renderer->mesh = std::move(mesh);
            job.renderer->materials = std::move(job.materials);
        } else {
            job.object->add<MeshCollider>(std::move(mesh));
        }
    }
    // A call may register more, so each round takes the whole list out before running it, until
    // none is left.
    while (!lastCalls_.empty())
        for (const auto& call : std::exchange(lastCalls_, {})) call();
}

// Shapes and materials grow together, so an index fits both lists. Use the reference before
// another material is added, which can move the shapes.
Shape& MeshWorkshop::Job::shapeFor(const Material& material) {
    const auto known = std::ranges::find(materials, material);
    if (known != materials.end()) return shapes[known - materials.begin()];
    materials.push_back(material);
    return shapes.emplace_back();
}

MeshWorkshop::Job& MeshWorkshop::jobFor(Object& object, MeshRenderer* renderer) {
    // From the back, since shapes mostly go to the object that had the last one.
    for (auto job = jobs_.rbegin(); job != jobs_.rend(); ++job)
        if (job->object == &object && job->renderer == renderer) return *job;
    return jobs_.emplace_back(Job{&object, renderer});
}

} // namespace content
