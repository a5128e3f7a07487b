#pragma once

#include "engine/core/mesh.h"
#include "engine/render/material.h"
#include "engine/render/probe.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a renderer without a lightmap gets the light of its surroundings.
enum class ProbeMode {
    /// The environment's ambient light.
    Off,
    /// The baked probes at the renderer's centre, or at its anchor; like `Off` where there are none.
    Blend,
    /// The renderer's own `customProbe`.
    Custom,
};

class MeshRenderer : public Component {
public:
    static constexpr int kNoLightmap = -1;

    SharedMesh mesh;
    /// One for each section of the mesh.
    std::vector<Material> materials;

    /// Into the environment's lightmaps. One that is not there counts as none.
    int lightmapIndex = kNoLightmap;
    /// Takes the mesh's lightmap coordinates to the lightmap's: times xy, plus zw.
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    ProbeMode probeMode = ProbeMode::Off;
    Probe customProbe;
    Ref<Object> probeAnchor;

    Bounds worldBounds() const { return mesh ? mesh->bounds.transformed(object().matrix()) : Bounds{}; }
};

} // namespace engine
