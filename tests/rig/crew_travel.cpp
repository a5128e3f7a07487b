/*
 * Takes the ship between scenes by having a player pull the lever and then running frames until
 * the phones have arrived. A landing is a launch with destination and cargo set beforehand on the
 * first phone, followed by a wait for that phone's ship to be down.
 */
#include "game/common/constants.h"
#include "game/economy/destination_board.h"
#include "game/world/ship_visit.h"
#include "rig/crew.h"

#include <algorithm>

namespace rig {
using namespace game;

void Crew::launch(int puller) {
    const int destination = (*this)[0].the<DisplayLocationDestination>().TargetPlanet;
    (*this)[puller].use("lever");
    waitForScene(destination, 5);
}

void Crew::leave(int puller) {
    (*this)[puller].use("lever");
    waitForScene(scenes::kShip, 12);
}

void Crew::landAt(std::string_view destination, const LandingOptions& options) {
    Phone& host = (*this)[0];
    const int index = host.scenes().indexOf(destination);
    if (index < 0) throw std::runtime_error(fmt::format("there is no destination \"{}\"", destination));
    host.the<DisplayLocationDestination>().TargetPlanet = index;
    // The items lie in a row, 0.9 apart: three of them go to z 3, 2.1 and 1.2.
    for (Vec3 place{-1.3f, 0, 3}; const std::string& name : options.aboard) {
        spawnItem(name, place);
        place.z -= 0.9f;
    }
    launch();
    waitForLanding();
}

void Crew::waitForLanding() {
    constexpr float kDoorTime = 1;
    waitUntil([&] { return (*this)[0].the<ShipVisit>().isLanded(); }, 15, "the landing");
    wait(kDoorTime);
}

void Crew::waitForScene(int index, float seconds) {
    const auto hasArrived = [&](Phone* phone) {
        // A phone that is not in a game counts as arrived, or one at the menu would hold up the
        // wait until it threw.
        return !phone->isInGame() || phone->scenes().activeIndex() == index;
    };
    waitUntil([&] { return std::ranges::all_of(phones(), hasArrived); }, seconds, "the change of scene");
    wait(0.1f);
}

} // namespace rig
