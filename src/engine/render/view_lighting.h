#pragma once

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/probe_volume.h"
#include "engine/render/view.h"

namespace engine {

/// A point or spot light in a view's space.
struct Lamp {
    const Light* light;
    Vec3 position;
    Vec3 forward;
};

/// All the light on one thing.
struct Illumination {
    static constexpr int kMostLamps = 8;

    const SharedTexture* lightmap = nullptr;
    /// Directional lights are part of it.
    Probe probe;
    /// Those that matter most come first.
    std::array<const Lamp*, kMostLamps> lamps{};
    int lampCount = 0;
};

/// Chooses, from the lights that can be noticed in a view, those that reach each thing.
class ViewLighting {
public:
    explicit ViewLighting(const View& view);

    /// Bounds and points are in the view's space.
    Illumination on(const MeshRenderer& renderer, const Bounds& bounds) const;
    /// For what has no normal: smoke, rain, threads.
    Color around(Vec3 point, Layer layer) const;

private:
    std::optional<Probe> blendedProbe(const MeshRenderer& renderer, const Bounds& bounds) const;
    void addLights(Illumination& illumination, const Bounds& bounds, Layer layer, bool skipBaked) const;

    const View& view_;
    BakedProbes probes_;
    std::vector<Lamp> lamps_;
    std::vector<const Light*> suns_;
};

} // namespace engine
