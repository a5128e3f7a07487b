/*
 * Uploads meshes and textures when they are first bound and finds the copies again by address.
 * Binding comes before uploading, because uploads go to whatever is bound. Weak pointers tell when
 * the owner of a copy is gone, and dropUnowned() then frees it. Painted textures have no owner and
 * stay for the life of this object.
 */
#include "engine/render/gl/resources.h"

#include <utility>

namespace engine::gl {
namespace {

void upload(const Bitmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
}

template <class T>
void upload(GLenum kind, GLuint buffer, const std::vector<T>& elements) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(elements.size() * sizeof(T)), elements.data(), GL_STATIC_DRAW);
}

} // namespace

Resources::Resources() {
    // A sampler overrides the texture's own settings, so one image can be bound with different
    // filters.
    const auto define = [&](Sampling sampling, GLint shrinking, GLint enlarging, GLint edge) {
        const GLuint sampler = samplers_[int(sampling)];
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, edge);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, edge);
    };
    define(Sampling::Exact, GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    define(Sampling::Smooth, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    define(Sampling::Fine, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    define(Sampling::Tiled, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
}

void Resources::bind(const SharedMesh& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh.get());
    MeshCopy& copy = entry->second;
    // Must come before the uploads: the vertex array records the index buffer and the attributes
    // that are bound while it is current.
    glBindVertexArray(copy.layout);
    // A mesh is uploaded once, so changes to its vertices after that do not reach the GPU.
    if (!isNew) return;
    copy.owner = mesh;
    upload(GL_ARRAY_BUFFER, copy.vertices, mesh->vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->indices);
    feed(Attribute::Position, &Vertex::position);
    feed(Attribute::Uv, &Vertex::uv);
    feed(Attribute::Color, &Vertex::color);
    feed(Attribute::Normal, &Vertex::normal);
    feed(Attribute::LightmapUv, &Vertex::lightmapUv);
}

void Resources::bind(Texture texture, Sampling sampling) {
    const auto [entry, isNew] = painted_.try_emplace(texture);
    bind(entry->second, sampling);
    if (!isNew) return;
    // The painting function runs only for a new entry, and its mipmaps are made at once, so any
    // sampling works later.
    upload(texture());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Resources::bind(const SharedTexture& texture, Sampling sampling, Unit unit) {
    LiveCopy& copy = live_[texture.get()];
    bind(copy.image, sampling, unit);
    // An entry just made has no owner, so this covers the first upload as well as a changed
    // revision.
    if (copy.owner.expired() || copy.revision != texture->revision()) {
        upload(texture->pixels());
        copy.owner = texture;
        copy.revision = texture->revision();
        // The upload replaces the full size only, so the smaller levels still show the old pixels.
        copy.hasMipmaps = false;
    }
    const bool needsMipmaps = sampling == Sampling::Fine || sampling == Sampling::Tiled;
    // Made when a sampling first needs them: a texture bound as Smooth and later as Fine gets its
    // mipmaps at the second bind, and not again until it changes.
    if (needsMipmaps && !std::exchange(copy.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void Resources::bind(GLuint image, Sampling sampling, Unit unit) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, image);
    glBindSampler(GLuint(unit), samplers_[int(sampling)]);
}

void Resources::dropUnowned() {
    const auto isUnowned = [](const auto& entry) { return entry.second.owner.expired(); };
    std::erase_if(meshes_, isUnowned);
    std::erase_if(live_, isUnowned);
}

} // namespace engine::gl
