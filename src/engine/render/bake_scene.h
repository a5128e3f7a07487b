#pragma once

#include "engine/core/mesh.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace engine {

/// Everything that the baked light of one subject, such as a room, depends on, in that subject's space.
struct BakeScene {
    struct Surface {
        /// Its faces must share no vertices.
        SharedMesh mesh;
        std::vector<Material> materials;
        Mat4 placement{1};
        bool takesLightmap = true;
        bool castsShadows = true;
    };

    /// It shines as a `Light` does, but casts shadows.
    struct Lamp {
        Light::Kind kind = Light::Kind::Point;
        Vec3 position;
        Vec3 forward = kForward;
        /// Times its intensity.
        Color color;
        float range = 10;
        float spotAngle = 50;
    };

    /// One way in which the subject can be lit. Each gives a lightmap and a grid of probes.
    struct LightSet {
        std::vector<Lamp> lamps;
        /// Comes from wherever no surface is.
        Color sky = kBlack;
        /// Is everywhere, but less of it in corners.
        Color ambient = kBlack;
    };

    std::vector<Surface> surfaces;
    std::vector<LightSet> sets;
    /// The channels hold kinds of light instead of colours, so a surface reflects them all alike.
    bool keepsKindsApart = false;
    float texelSize = 0.25f;
    int raysPerTexel = 96;
    Bounds probeBounds;
    float probeSpacing = 1.5f;

    /// Changes with whatever changes the light, and not with a rounding error.
    std::uint64_t fingerprint() const;
};

} // namespace engine
