#include "apps/bench/measures.h"
#include "apps/bench/party.h"
#include "game/world/facility_generator.h"

#include <algorithm>

namespace bench {

double generateWorstFrameMs() {
    constexpr int kFacilities = 2, kMostFrames = 3000;
    double worst = 0;
    for (int seed = 1; seed <= kFacilities; ++seed) {
        Party alone(1, seed);
        alone.setOutForLargestMoon();
        // At their real pace, since the navigation meshes are baked beside the frames.
        for (int frame = 0; !alone.host().find<game::FacilityGenerator>()->GenerationDone(); ++frame) {
            if (frame == kMostFrames) throw std::runtime_error("the host never finished a facility");
            worst = std::max(worst, alone.runFor(kFrameLength).front());
        }
    }
    return worst * 1000;
}

} // namespace bench
