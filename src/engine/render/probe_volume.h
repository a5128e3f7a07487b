#pragma once

#include "engine/render/lightmap_tint.h"
#include "engine/render/probe.h"
#include "engine/scene/component.h"

namespace engine {

/// A probe in the middle of each cell of a box.
struct ProbeGrid {
    /// Coefficients in fixed point, at half the size.
    using Packed = std::array<std::int16_t, Probe::kChannels * Probe::kTerms>;

    Bounds bounds;
    glm::ivec3 size{0};
    /// x runs fastest, then y.
    std::vector<Packed> probes;

    static Packed pack(const Probe& probe);
    std::size_t indexOf(glm::ivec3 cell) const { return (cell.z * size.y + cell.y) * size.x + cell.x; }
    Vec3 middleOf(glm::ivec3 cell) const;
    /// Blends the probes around the point; beyond the outermost ones, theirs is the light.
    Probe at(Vec3 point) const;
};
using SharedProbeGrid = std::shared_ptr<const ProbeGrid>;

/// Offers baked probes to whatever is inside it. All its measures are in its object's space.
class ProbeVolume : public Component {
public:
    SharedProbeGrid grid;
    /// Where it counts.
    std::vector<Bounds> regions;
    /// For a grid that keeps its kinds of light apart.
    std::optional<LightmapTint> tint;

    /// Points and directions are the world's here.
    bool contains(Vec3 point) const;
    Probe probeAt(Vec3 point) const;
};

/// The live volumes, for as long as none is destroyed. Where several overlap, the smallest counts.
class BakedProbes {
public:
    explicit BakedProbes(Runtime& runtime) : volumes_(runtime.findAll<ProbeVolume>()) {}

    std::optional<Probe> at(Vec3 point) const;

private:
    std::vector<ProbeVolume*> volumes_;
};

} // namespace engine
