/*
 * Measures a game of six players: the host's frame time and the bytes sent to one client. A single
 * party goes through three stages in a fixed order, because each stage builds on where the last
 * one left the players and monsters. The results are kept for the whole process, so the measures
 * that read them share one run.
 */
#include "apps/bench/measures.h"
#include "apps/bench/party.h"
#include "content/rooms/facility.h"
#include "game/world/facility_generator.h"

#include <algorithm>

namespace bench {
namespace {

constexpr int kPlayers = 6;
constexpr std::size_t kMovingMonsters = 6;
constexpr double kArriving = 4, kSettling = 0.5, kMeasuring = 3;
constexpr Vec3 kBehindTheShip{0, -1.5f, -30};

// The settling time keeps the burst from whatever was changed just before out of the count.
double bytesPerSecond(Party& party) {
    party.runFor(kSettling);
    const std::size_t before = party.bytesToFirstClient();
    party.runFor(kMeasuring);
    return double(party.bytesToFirstClient() - before) / kMeasuring;
}

Vec3 somewhereIndoors(Party& party) {
    return party.host().find<game::FacilityGenerator>()->GetRandomeGridPointPosition();
}

void destroy(Party& party, const std::vector<Ref<Object>>& monsters) {
    for (const Ref<Object>& monster : monsters)
        if (monster) party.host().shared<Network>().destroy(*monster);
}

/// One party for all three, since landing it costs more than measuring it: first on the ship, then on the
/// moon with every monster, then with the indoor ones only.
Crowd takeCrowd() {
    Crowd result;
    Party party(kPlayers);
    party.runUntil([&] { return party.host().clock().now() > kArriving; });
    result.idleBytesPerSecond = bytesPerSecond(party);

    party.landOnLargestMoon();
    party.walkInCirclesAt(content::kFacilityOrigin);
    const auto indoors = party.spawnMonsters(true, somewhereIndoors(party));
    const auto outdoors = party.spawnMonsters(false, kBehindTheShip);
    party.runFor(kSettling);
    result.hostFrameMsP99 = percentile(party.runFor(kMeasuring), 0.99) * 1000;

    destroy(party, outdoors);
    std::vector<Ref<Object>> extras = party.spawnMonsters(true, somewhereIndoors(party));
    // Fills the indoor monsters up to six: with 4 present, 2 extras stay. The inner min stops the
    // unsigned subtraction from wrapping when more than six are present.
    const std::size_t kept =
        std::min(extras.size(), kMovingMonsters - std::min(kMovingMonsters, indoors.size()));
    destroy(party, {extras.begin() + std::ptrdiff_t(kept), extras.end()});
    result.downBytesPerSecond = bytesPerSecond(party);
    return result;
}

} // namespace

const Crowd& crowd() {
    static const Crowd taken = takeCrowd();
    return taken;
}

} // namespace bench
