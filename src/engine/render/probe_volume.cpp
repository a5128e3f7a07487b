/*
 * Looks up baked light for a point. `BakedProbes` picks the smallest volume around it, the volume
 * takes the point into its own space, and the grid blends the eight nearest probes there. The
 * result is then turned back into world space and, if the volume has a tint, coloured.
 */
#include "engine/render/probe_volume.h"

#include <algorithm>

namespace engine {
namespace {

// One is 4096 steps, so `pack` cuts off coefficients beyond about 8 either way.
constexpr float kPackedOne = 4096;

// Here the channels of `kinds` are not colours but amounts of sun, sky and lamp light, which the
// tint turns into colours.
Probe tinted(const Probe& kinds, const LightmapTint& tint) {
    Probe probe;
    for (int term = 0; term < Probe::kTerms; ++term)
        probe.add(term, tint.sun * kinds.at(0, term) + tint.sky * kinds.at(1, term) +
                            tint.lamps * kinds.at(2, term));
    return probe;
}

} // namespace

ProbeGrid::Packed ProbeGrid::pack(const Probe& probe) {
    Packed packed;
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = std::int16_t(std::lround(clamp(probe.coefficients[i] * kPackedOne, -32767.0f, 32767.0f)));
    return packed;
}

Vec3 ProbeGrid::middleOf(glm::ivec3 cell) const {
    return bounds.min + bounds.size() * (Vec3(cell) + 0.5f) / Vec3(size);
}

Probe ProbeGrid::at(Vec3 point) const {
    // Measured in cells from the middle of the first one. In a box of 8 m with 4 cells, a point 3
    // m in gives 3 / 8 * 4 - 0.5 = 1, exactly the probe of cell 1. The clamp keeps outside points
    // on the outermost probes.
    const Vec3 place =
        clamp((point - bounds.min) / bounds.size() * Vec3(size) - 0.5f, Vec3(0), Vec3(size - 1));
    const glm::ivec3 low(place);
    Probe probe;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step{corner & 1, corner >> 1 & 1, corner >> 2};
        const Vec3 nearness = 1.0f - glm::abs(place - Vec3(low + step));
        const float weight = nearness.x * nearness.y * nearness.z / kPackedOne;
        // On the far edge `low + step` would leave the grid. Its weight is zero there, so the
        // minimum only keeps the index valid.
        const Packed& packed = probes[indexOf(glm::min(low + step, size - 1))];
        for (std::size_t i = 0; i < packed.size(); ++i) probe.coefficients[i] += float(packed[i]) * weight;
    }
    return probe;
}

bool ProbeVolume::contains(Vec3 point) const {
    const Vec3 local = inverse(object().rotation()) * (point - position());
    return std::ranges::any_of(regions, [&](const Bounds& region) { return region.contains(local); });
}

Probe ProbeVolume::probeAt(Vec3 point) const {
    const Probe probe = grid->at(object().toLocal(point)).turned(object().rotation());
    return tint ? tinted(probe, *tint) : probe;
}

std::optional<Probe> BakedProbes::at(Vec3 point) const {
    const auto extent = [](const ProbeVolume* volume) { return length(volume->grid->bounds.size()); };
    const ProbeVolume* best = nullptr;
    // Volumes without a grid are passed over. Size is the diagonal of the grid's box, and of two
    // equal ones the first stays.
    for (const ProbeVolume* volume : volumes_)
        if (volume->grid && volume->contains(point) && (!best || extent(volume) < extent(best)))
            best = volume;
    if (!best) return std::nullopt;
    return best->probeAt(point);
}

} // namespace engine
