/*
 * Measures drawing speed, the heaviest frames and peak memory on two walks by a single hosting
 * player. takeWalks lands first, then builds a path across the moon and one through the facility,
 * and walk moves the player along each while reading the time and drawing statistics of each
 * frame. Both walks add to the same worst values, and the result is kept for the process.
 */
#include "apps/bench/measures.h"
#include "apps/bench/party.h"
#include "content/rooms/facility.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/navigation.h"
#include "engine/platform/window.h"
#include "engine/scene/input.h"
#include "game/common/constants.h"
#include "game/player/player_actions.h"
#include "game/world/grid.h"
#include "game/world/room.h"

#include <sys/resource.h>

#include <algorithm>

namespace bench {
using namespace game;
namespace {

constexpr int kFrames = 300;

// With legs of 3 m and 4 m, 5 metres end 2 m into the second leg. Distances past the end give the
// last point. The path must not be empty.
Vec3 pointAlong(const std::vector<Vec3>& path, float metres) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = distance(path[i - 1], path[i]);
        if (metres <= leg) return moveTowards(path[i - 1], path[i], metres);
        metres -= leg;
    }
    return path.back();
}

float lengthOf(const std::vector<Vec3>& path) {
    float metres = 0;
    for (std::size_t i = 1; i < path.size(); ++i) metres += distance(path[i - 1], path[i]);
    return metres;
}

/// The longest of the ways from `from` to the places.
std::vector<Vec3> longestWay(Party& party, Vec3 from, const std::vector<Vec3>& places) {
    std::vector<Vec3> longest;
    for (const Vec3& place : places) {
        const NavPath path = party.host().shared<Navigation>().calculatePath(from, place);
        // An empty path has length 0 and so never wins; if nothing does, the error below is
        // thrown.
        if (lengthOf(path.corners) > lengthOf(longest)) longest = path.corners;
    }
    if (longest.empty()) throw std::runtime_error("there is nowhere to walk");
    return longest;
}

/// Covers the whole way in a fixed number of frames, with the monsters kept some steps ahead, and returns the
/// frames a second.
double walk(Party& party, const std::vector<Vec3>& path, const std::vector<Ref<Object>>& monsters,
            Walks& worst) {
    constexpr float kLead = 5, kSpacing = 2.5f;
    constexpr int kWarmUp = 20;
    double seconds = 0;
    // Negative frames are a warm-up: the player stands at the start and nothing is counted.
    for (int frame = -kWarmUp; frame < kFrames; ++frame) {
        // The step depends on the length of the way: 600 m over 300 frames is 2 m a frame.
        const float metres = lengthOf(path) * float(std::max(frame, 0)) / kFrames;
        const Vec3 here = pointAlong(path, metres);
        teleportPlayer(party.hostsBody(), here + kUp * 1.05f);
        party.hostsBody().setRotation(lookAlong(flattened(pointAlong(path, metres + kLead) - here)));
        // The spacing is added before use, so the monsters stand 7.5 m, 10 m, 12.5 m and so on
        // ahead. Warping them on each frame overrides wherever they went by themselves.
        for (float ahead = metres + kLead; const Ref<Object>& monster : monsters)
            if (monster) monster->require<NavAgent>().warp(pointAlong(path, ahead += kSpacing));

        const double time = party.frame();
        if (frame < 0) continue;
        seconds += time;
        const DrawStats& stats = party.host().shared<Graphics>().stats;
        worst.draws = std::max<double>(worst.draws, stats.draws);
        worst.triangles = std::max<double>(worst.triangles, stats.triangles);
    }
    // Divides by time spent in the host's ticks, not by elapsed time: 1.5 s for 300 frames gives
    // 200.
    return kFrames / seconds;
}

Walks takeWalks() {
    Window window({.width = 960, .height = 540, .offscreen = true});
    // These settings are stored before the game is installed, so it boots with them.
    Party party(1, 1, [](Runtime& host) {
        host.stored().setReal(Constants::GraphicsKey, 1);
        host.stored().setInteger(Constants::PostProcessingKey, 0);
    });
    party.landOnLargestMoon();
    // Attached only now, so the landing runs without a window.
    window.attach(party.host());
    party.host().shared<Input>().screenSize = {960, 540};

    Walks result;
    constexpr Vec3 kFootOfTheSteps{0, -1.5f, -13};
    std::vector<Vec3> way = longestWay(party, kFootOfTheSteps, {{0, 0, -100}, {-60, 0, -100}, {60, 0, -100}});
    // Puts a stretch in front that starts at z = 4 and leads to the foot of the steps.
    way.insert(way.begin(), {{0, 0, 4}, {0, 0, -8.5f}});
    // There and back, since the ship and the works are the two heavy views.
    const std::vector<Vec3> back(way.rbegin(), way.rend());
    // Taken from a separate copy, because a vector cannot insert a range of its own elements.
    way.insert(way.end(), back.begin(), back.end());
    result.outdoorFps = walk(party, way, party.spawnMonsters(false, kFootOfTheSteps), result);

    std::vector<Vec3> cells;
    for (const GridPoint* cell : party.host().findAll<GridPoint>()) cells.push_back(cell->position());
    result.facilityFps = walk(party, longestWay(party, content::kFacilityOrigin, cells),
                              party.spawnMonsters(true, content::kFacilityOrigin), result);

    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes, so 524288 becomes 512. It covers the whole life of the
    // process up to here.
    result.peakMegabytes = double(usage.ru_maxrss) / 1024;
    return result;
}

} // namespace

const Walks& walks() {
    // If takeWalks throws, the static stays unset and the next measure that asks tries again.
    static const Walks taken = takeWalks();
    return taken;
}

} // namespace bench
