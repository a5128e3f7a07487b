#pragma once

#include "engine/render/flat_art.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/view_lighting.h"

namespace engine {

/// Turns lines and particles into triangles, in a view's space, that face its eye.
class Billboards {
public:
    Billboards(const View& view, const ViewLighting& lighting) : view_(view), lighting_(lighting) {}

    std::vector<FlatVertex> ribbon(const LineRenderer& line) const;
    std::vector<FlatVertex> sprites(ParticleSystem& system) const;
    std::vector<FlatVertex> trails(ParticleSystem& system) const;

private:
    Mat4 placement(const Component& component, bool inWorldSpace) const;
    Color shade(const Material& material, Vec3 point, const Component& component) const;

    const View& view_;
    const ViewLighting& lighting_;
};

} // namespace engine
