/*
 * Flies crews to moons and back and checks what moves with what: loot, players in the cabin,
 * players outside and phones that join late. The ship stays where it is while the map rises to
 * height 0 for a landing and sinks for a take-off, so the tests compare positions with the map's.
 * Each phone has its own copy of the map, and some links are delayed to show that the copies still
 * agree.
 */
#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/crew/network_chat.h"
#include "game/items/item.h"
#include "game/world/map_following.h"
#include "game/world/ship_bounds.h"
#include "game/world/ship_visit.h"
#include "game/world/take_off.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

constexpr Vec3 kPorch{0, 0, -7.5f}, kOutside{0, -1.5f, -16};

// Read from the given phone's own world, so two phones may give different answers while the map
// moves.
Vec3 mapOf(Phone& phone) {
    return phone.the<mapTag>().position();
}

TEST(Travel, WhatLiesInTheCabinOrIsCarriedTravelsAndTheRestStaysBehind) {
    Crew crew(2);
    crew[1].link.delay = 0.08f;
    crew[1].placeAt({1.5f, 0, 0});
    crew.landAt("Experimentation", {.aboard = {"Enamel kettle", "Tin rocket"}});
    Phone &ada = crew[0], &bram = crew[1];
    const Vec3 entrance = ada.object("entrance").toWorld({0, 0, -2});
    // The rocket came with the ship, and is left on the moon.
    ada.pickUp("Tin rocket").walkTo({0, 0, -4}).walkTo(kOutside).drop();

    // Each of the two fetches one item from the facility. Ada is already outside after dropping
    // the rocket, so Bram alone has to walk out of the cabin first.
    for (const auto& [phone, loot] : {std::pair{&ada, "Brass gauge"}, {&bram, "Strongbox"}}) {
        if (phone == &bram) bram.walkTo({0, 0, -4}).walkTo(kOutside);
        phone->hikeTo(entrance).use("main entrance");
        crew.wait(0.5f);
        ASSERT_LT(phone->position().y, -900);
        crew.spawnItem(loot, phone->position() + Vec3{0, -1, 1.8f});
        crew.wait(0.5f);
        phone->pickUp(loot).use("main exit");
        crew.wait(0.5f);
        // Ada ends at z 3 and Bram at z -2, both in the cabin, so what they carry should travel.
        phone->hikeTo(kOutside).walkTo(kPorch).walkTo({0, 0, phone == &ada ? 3 : -2});
    }
    // This one lies on the porch, outside the cabin, and must be missing from the list at the end.
    crew.spawnItem("Glass triode", kPorch);
    ada.use("lever");
    crew.wait(2.5f);
    // Dropped after the lever is pulled, so the strongbox travels lying loose while Ada's gauge
    // travels in her hand.
    bram.drop();
    EXPECT_NEAR(ada.object("Tin rocket").position().y - mapOf(ada).y, kOutside.y, 0.4f)
        << "it sinks with the ground";
    crew.waitForScene(scenes::kShip, 10);
    crew.wait(1);

    for (Phone* phone : crew.phones()) {
        std::vector<std::string> names;
        // Inactive objects are included, so an item that was merely hidden instead of left behind
        // would show up here.
        for (const InventoryItem* item : phone->findAll<InventoryItem>(Inactive::Include)) {
            names.push_back(item->itemName);
            EXPECT_TRUE(phone->the<DontDrestroyOnLoad>().IsWithinBounds(item->position())) << item->itemName;
        }
        EXPECT_THAT(names, testing::UnorderedElementsAre("Enamel kettle", "Brass gauge", "Strongbox"));
    }
    ASSERT_TRUE(ada.heldItem());
    EXPECT_EQ(ada.heldItem()->itemName, "Brass gauge");
}

TEST(Travel, AnItemPickedUpJustAfterItCameAboardStaysInTheHand) {
    Crew crew(2);
    crew[0].the<MakeMapChildrenOnTrigger>().setParentDelay = 5;
    InventoryItem& kettle = crew.spawnItem("Enamel kettle", {0, 0, 3});
    crew[1].pickUp("Enamel kettle");
    // At least as long as the delay set above, so that the delayed change of parent falls due
    // while the kettle is held.
    crew.wait(5);
    // Compares with the first phone's copy of the second player's body, since the kettle is that
    // phone's object too.
    EXPECT_EQ(kettle.holder(), &crew[0].bodyOf(crew[1]).root());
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
    // The second trip shows that the first one left nothing behind that upsets the next.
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
            // Coming back to the ship's scene must not leave a second copy beside the one that was
            // kept.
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
    // Cleo goes into the facility, and comes out when the map is no longer where she last followed it.
    const Vec3 depths{0, -1000, 0}, doorstep = crew[2].object("entrance").toWorld({0, 0, -1.5f});
    crew[2].placeAt(doorstep);
    crew.wait(0.5f);
    crew[2].placeAt(depths);
    // With no parent she is not carried along by the map while it sinks.
    EXPECT_FALSE(crew[2].mine<NetworkParenting>().parent);
    crew[0].use("lever");
    crew.wait(1.5f);
    // The doorstep was noted with the map at rest, so the map's present offset is added: with the
    // map at -2, she is put 2 units lower.
    crew[2].placeAt(doorstep + mapOf(crew[2]));
    crew.wait(1.4f);
    // The map must have sunk well beyond the tolerances below, or players who stayed behind in the
    // air would pass too.
    ASSERT_LT(mapOf(crew[1]).y, -3);
    EXPECT_THAT(crew[1].position() - mapOf(crew[1]), IsNear(kOutside + kUp, 0.35f));
    EXPECT_THAT(crew[2].position() - mapOf(crew[2]), IsNear(doorstep + kUp, 0.1f));

    crew.wait(1.5f);
    // The camera that shows the departure belongs to the phone left outside, not to the one
    // aboard.
    EXPECT_FALSE(crew[0].find<CutSceneCamera>());
    EXPECT_TRUE(crew[1].picture("take-off").find<CutSceneCamera>());
    crew.waitForScene(scenes::kShip, 10);
}

TEST(Travel, ALateJoinerFindsTheMapWhereTheOthersHaveIt) {
    Crew crew(1);
    crew.launch();
    Phone& duringLanding = crew.addPhone().join();
    // Makes sure that the newcomer really joined before the map had come up to 0.
    ASSERT_LT(mapOf(crew[0]).y, -1);
    crew.wait(0.2f);
    // The tolerance is wide because the map is still moving and the two phones see it at slightly
    // different moments.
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
    // The map has to come up to its resting height before the ship's scene is awaited, which
    // proves the order of the two.
    crew.waitUntil([&] { return mapOf(crew[0]).y > -0.1f; }, 10, "the ground");
    crew.waitForScene(scenes::kShip, 10);
}

} // namespace
