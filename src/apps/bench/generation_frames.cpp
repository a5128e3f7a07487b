#include "apps/bench/measures.h"
#include "apps/bench/party.h"
#include "engine/platform/window.h"
#include "engine/scene/input.h"
#include "game/world/facility_generator.h"

#include <algorithm>

namespace bench {

double generateWorstFrameMs() {
    constexpr int kFacilities = 2, kMostFrames = 3000;
    double worst = 0;
    // A host draws its own view while it builds, at the settings a phone starts with.
    Window window({.width = 960, .height = 540, .offscreen = true});
    for (int seed = 1; seed <= kFacilities; ++seed) {
        Party alone(1, seed);
        window.attach(alone.host());
        alone.host().shared<Input>().screenSize = {960, 540};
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
