#pragma once

#include "rig/crew.h"

namespace rig {

/// Where a fuzzed game stands when its inputs begin: the ship in space, at the company building, or landed on
/// a moon. On the moon the facility is built, and one of each template that peers may spawn but the day has
/// not brought is put in its entry hall. So between them the stages hold every kind of part that the content
/// makes.
struct Stage {
    std::string_view name;
    /// The destination, or empty for space.
    std::string_view destination;
    bool spawnsTheRest = false;
};

const std::vector<Stage>& stages();

/// A crew of that many phones, the first the host, standing on the stage.
std::unique_ptr<Crew> crewOnStage(const Stage& stage, int phones, std::uint64_t seed = 1);

} // namespace rig
