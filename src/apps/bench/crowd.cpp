#include "apps/bench/measures.h"
#include "apps/bench/party.h"
#include "content/rooms/facility.h"
#include "game/world/facility_generator.h"

namespace bench {
namespace {

constexpr int kPlayers = 6;
constexpr double kSettling = 0.5, kMeasuring = 3;
constexpr Vec3 kBehindTheShip{0, -1.5f, -30};

double bytesPerSecond(Party& party) {
    party.runFor(kSettling);
    const std::size_t before = party.bytesToFirstClient();
    party.runFor(kMeasuring);
    return double(party.bytesToFirstClient() - before) / kMeasuring;
}

Vec3 somewhereIndoors(Party& party) {
    return party.host().find<game::FacilityGenerator>()->GetRandomeGridPointPosition();
}

} // namespace

double hostFrameMsP99() {
    Party party(kPlayers);
    party.landOnLargestMoon();
    party.walkInCirclesAt(content::kFacilityOrigin);
    party.spawnMonsters(true, somewhereIndoors(party));
    party.spawnMonsters(false, kBehindTheShip);
    party.runFor(kSettling);
    return percentile(party.runFor(kMeasuring), 0.99) * 1000;
}

double netDownBytesPerSecond() {
    constexpr std::size_t kMonsters = 6;
    Party party(kPlayers);
    party.landOnLargestMoon();
    party.walkInCirclesAt(content::kFacilityOrigin);
    auto monsters = party.spawnMonsters(true, somewhereIndoors(party));
    for (const Ref<Object>& extra : party.spawnMonsters(true, somewhereIndoors(party))) {
        if (monsters.size() < kMonsters)
            monsters.push_back(extra);
        else
            party.host().shared<Network>().destroy(*extra);
    }
    return bytesPerSecond(party);
}

double netIdleBytesPerSecond() {
    constexpr double kArriving = 4;
    Party party(kPlayers);
    party.runUntil([&] { return party.host().clock().now() > kArriving; });
    return bytesPerSecond(party);
}

} // namespace bench
