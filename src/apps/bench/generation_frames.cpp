#include "apps/bench/measures.h"
#include "content/catalog.h"
#include "engine/net/memory_network.h"
#include "engine/platform/desktop_handset.h"
#include "game/common/constants.h"
#include "game/session/local_play.h"
#include "game/world/facility_generator.h"

namespace bench {
namespace {
using namespace game;

constexpr double kFrameLength = 1 / 60.0;
constexpr int kFacilities = 3, kMostFrames = 3000;

/// Runs frames at their real pace, since the navigation meshes are baked beside them, and returns the
/// longest.
double runUntil(Runtime& host, const std::function<bool()>& isDone) {
    double longest = 0;
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == kMostFrames) throw std::runtime_error("the host never finished a facility");
        const double start = now();
        host.tick(kFrameLength);
        longest = std::max(longest, now() - start);
        sleepUntil(start + kFrameLength);
    }
    return longest;
}

double worstFrameOfOneVisit(std::uint64_t seed) {
    MemoryNetwork wire;
    DesktopHandset handset(nullptr);
    Runtime host({.seed = seed});
    host.provide<Handset>(handset);
    host.provide<Sockets>(wire.addDevice());
    content::installGame(host);
    runUntil(host, [&] { return host.find<NetworkDiscoveryHUD>(); });
    host.find<NetworkDiscoveryHUD>()->Host();
    runUntil(host, [&] { return host.shared<Network>().localPlayer(); });
    host.shared<Network>().changeScene(Constants::MoonsNameBySceneIndex(scenes::kLastMoon));
    runUntil(host, [&] { return host.find<FacilityGenerator>(); });
    return runUntil(host, [&] { return host.find<FacilityGenerator>()->GenerationDone(); });
}

} // namespace

double generateWorstFrameMs() {
    double worst = 0;
    for (int seed = 1; seed <= kFacilities; ++seed) worst = std::max(worst, worstFrameOfOneVisit(seed));
    return worst * 1000;
}

} // namespace bench
