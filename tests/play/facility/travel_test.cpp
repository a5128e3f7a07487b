#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/crew/network_chat.h"
#include "game/world/ship_bounds.h"
#include "game/world/ship_visit.h"
#include "game/world/take_off.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

constexpr Vec3 kPorch{0, 0, -7.5f}, kOutside{0, -1.5f, -16};

Vec3 mapOf(Phone& phone) {
    return phone.the<mapTag>().position();
}

TEST(Travel, NobodyAboardMovesWhileTheMapDoes) {
    Crew crew(3);
    crew[2].link.delay = 0.15f;
    crew[0].placeAt({-1, 0, -3});
    crew[2].placeAt({1, 0, -5});
    const auto expectStill = [&] {
        EXPECT_THAT(crew[0].position(), IsNear({-1, 1, -3}, 0.1f));
        EXPECT_THAT(crew[2].position(), IsNear({1, 1, -5}, 0.1f));
    };
    for (int trip = 0; trip < 2; ++trip) {
        crew.launch(1);
        EXPECT_LT(mapOf(crew[2]).y, -20);
        EXPECT_THROW(crew[1].use("lever"), std::runtime_error) << "there is no leaving before the landing";
        crew[1].lookAt({0, 1.5f, 9}).picture("landing");
        crew.waitForLanding();
        crew.wait(1);
        for (Phone* phone : crew.phones()) EXPECT_THAT(mapOf(*phone), IsNear({}));
        EXPECT_TRUE(crew[2].the<NetworkChat>().GameIsInProgress);
        expectStill();

        // Whoever has been outside must stop following the map.
        crew[1].walkTo({0, 0, 0}).walkTo(kOutside).walkTo({0, 0, 3});
        crew.leave(1);
        expectStill();
        for (Phone* phone : crew.phones()) {
            EXPECT_NEAR(phone->position().y, 1, 0.1f);
            EXPECT_EQ(phone->findAll<DontDrestroyOnLoad>(Inactive::Include).size(), 1u);
        }
        EXPECT_FALSE(crew[2].the<NetworkChat>().GameIsInProgress);
    }
}

TEST(Travel, WhoeverIsOutsideSinksWithTheGroundAndWatchesTheShipGo) {
    Crew crew(3);
    crew[2].placeAt({1.5f, 0, 0});
    crew.landAt("Assurance");
    crew[1].walkTo({0, 0, -4}).walkTo(kPorch).walkTo(kOutside);
    // Out of the facility's door, with the map long since somewhere else than where it was last followed.
    const Vec3 depths{0, -1000, 0}, doorstep = crew[2].object("entrance").toWorld({0, 0, -1.5f});
    crew[2].placeAt(depths);
    EXPECT_FALSE(crew[2].mine<NetworkParenting>().parent);
    crew[0].use("lever");
    crew.wait(1.5f);
    crew[2].placeAt(doorstep + mapOf(crew[2]));
    crew.wait(1.4f);
    ASSERT_LT(mapOf(crew[1]).y, -3);
    EXPECT_THAT(crew[1].position() - mapOf(crew[1]), IsNear(kOutside + kUp, 0.35f));
    EXPECT_THAT(crew[2].position() - mapOf(crew[2]), IsNear(doorstep + kUp, 0.1f));

    crew.wait(1.5f);
    EXPECT_FALSE(crew[0].find<CutSceneCamera>());
    EXPECT_TRUE(crew[1].picture("take-off").find<CutSceneCamera>());
    crew.wait(2.5f);
    crew[1].picture("take-off-late");
    crew.waitForScene(scenes::kShip, 10);
}

TEST(Travel, ALateJoinerFindsTheMapWhereTheOthersHaveIt) {
    Crew crew(1);
    crew.launch();
    Phone& duringLanding = crew.addPhone().join();
    ASSERT_LT(mapOf(crew[0]).y, -1);
    crew.wait(0.2f);
    EXPECT_THAT(mapOf(duringLanding), IsNear(mapOf(crew[0]), 1));
    crew.waitForLanding();
    Phone& afterLanding = crew.addPhone().join();
    crew.wait(0.2f);
    for (Phone* phone : {&duringLanding, &afterLanding}) {
        EXPECT_THAT(mapOf(*phone), IsNear({}));
        EXPECT_TRUE(phone->the<ShipVisit>().isLanded());
        EXPECT_FALSE(phone->find<ShipDoorDecoyTag>());
    }
}

TEST(Travel, AShipSentHomeOnTheWayDownLandsFirst) {
    Crew crew(1);
    crew.launch();
    crew[0].the<ShipVisit>().RequestTakeOff();
    crew.waitUntil([&] { return mapOf(crew[0]).y > -0.1f; }, 10, "the ground");
    crew.waitForScene(scenes::kShip, 10);
}

} // namespace
