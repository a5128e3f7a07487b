/*
 * Boils a scene down to one 64-bit number by feeding its settings, surfaces and light sets through
 * a running mix of bits. The mix depends on order, so feeding the same fields in another sequence
 * gives another fingerprint, and files baked before such a change no longer match.
 */
#include "engine/render/bake_scene.h"

namespace engine {
namespace {

class Digest {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (add(values), ...);
    }
    std::uint64_t value() const { return state_; }

private:
    void add(std::int64_t number) {
        state_ = (state_ ^ std::uint64_t(number)) * 0x9e3779b97f4a7c15;
        // A product carries changes only towards the higher bits, so the shift brings them back
        // down.
        state_ ^= state_ >> 29;
    }
    template <std::integral T>
    void add(T number) {
        // The cast picks the plain overload above; without it this template would call itself
        // without end.
        add(std::int64_t(number));
    }
    /// Builds differ in a float's last bit. The odd offset keeps round numbers away from the steps.
    void add(float number) { add(std::int64_t(double(number) * 128 + 1000000.3719)); }
    void add(Vec3 vector) { (*this)(vector.x, vector.y, vector.z); }
    void add(Color color) { (*this)(color.r, color.g, color.b); }

    // From 0, leading zeros would leave no trace, as 0 times the factor stays 0.
    std::uint64_t state_ = 1;
};

void digestSurface(Digest& digest, const BakeScene::Surface& surface) {
    digest(surface.takesLightmap, surface.castsShadows, surface.mesh->vertices.size());
    for (int column = 0; column < 4; ++column) digest(Vec3(surface.placement[column]));
    for (const Vertex& vertex : surface.mesh->vertices) digest(vertex.position, vertex.normal, vertex.color);
    for (const std::uint32_t index : surface.mesh->indices) digest(index);
    for (const Mesh::Section& section : surface.mesh->sections) digest(section.indexCount);
    // A texture counts by its presence alone, not by its pixels.
    for (const Material& material : surface.materials)
        digest(material.texture != nullptr, material.tint, material.glow, int(material.blend),
               material.twoSided);
}

} // namespace

std::uint64_t BakeScene::fingerprint() const {
    Digest digest;
    digest(keepsKindsApart, texelSize, raysPerTexel, probeBounds.min, probeBounds.max, probeSpacing);
    for (const Surface& surface : surfaces) digestSurface(digest, surface);
    for (const LightSet& set : sets) {
        digest(set.sky, set.ambient, set.lamps.size());
        for (const Lamp& lamp : set.lamps)
            digest(int(lamp.kind), lamp.position, lamp.forward, lamp.color, lamp.range, lamp.spotAngle);
    }
    return digest.value();
}

} // namespace engine
