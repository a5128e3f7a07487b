#pragma once

#include "engine/render/probe_volume.h"

namespace engine {

/// What the baker makes of a `BakeScene`.
struct BakedLight {
    /// A place in the lightmap, from 0 to 65535.
    using Coordinate = std::array<std::uint16_t, 2>;

    std::uint64_t fingerprint = 0;
    /// One of each for each set.
    std::vector<SharedTexture> lightmaps;
    std::vector<SharedProbeGrid> probes;
    /// One for each vertex of the surfaces that take the lightmap, in their order.
    std::vector<Coordinate> coordinates;

    /// A file for this kind of machine alone: it is made where it is used.
    std::string encoded() const;
    /// Nothing for bytes that are damaged or of another format.
    static std::optional<BakedLight> decode(std::string_view bytes);
};

} // namespace engine
