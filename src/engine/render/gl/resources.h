#pragma once

#include "engine/core/mesh.h"
#include "engine/render/gl/program.h"
#include "engine/render/live_texture.h"

#include <array>
#include <unordered_map>

namespace engine::gl {

enum class Sampling {
    /// Texel for pixel.
    Exact,
    /// Blends neighbouring texels, of the full size only.
    Smooth,
    /// Blends between mipmaps too, which keeps small lettering readable.
    Fine,
    /// Repeats, and takes the nearest mipmap: the cheapest way that does not shimmer.
    Tiled,
};

/// The GPU's copies of meshes and textures, made on first use.
class Resources {
public:
    Resources();

    void bind(const SharedMesh& mesh);
    void bind(Texture texture, Sampling sampling);
    void bind(const SharedTexture& texture, Sampling sampling, Unit unit = Unit::Picture);
    void bind(GLuint image, Sampling sampling, Unit unit = Unit::Picture);

    /// Frees the copies of what no longer exists. Call it before each frame: an address may be used again.
    void dropUnowned();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> owner;
        VertexArray layout;
        Buffer vertices, indices;
    };
    struct LiveCopy {
        std::weak_ptr<const LiveTexture> owner;
        Image image;
        unsigned revision = 0;
        bool hasMipmaps = false;
    };

    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<Texture, Image> painted_;
    std::unordered_map<const LiveTexture*, LiveCopy> live_;
    std::array<Sampler, 4> samplers_;
};

} // namespace engine::gl
