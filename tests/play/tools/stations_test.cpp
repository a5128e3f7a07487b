/*
 * Exercises the fixed stations of ship and facility: the charger, the lockers, the manual and the
 * apparatus room. Bram mostly acts while Ada looks on, so a result is often read from a phone
 * other than the one that caused it. The PowerRoom fixture bends the facility generator between
 * launch and landing, since the rooms are chosen from its settings on the way down.
 */
#include "content/rooms/rooms.h"
#include "game/items/battery.h"
#include "game/items/manual.h"
#include "game/lighting/apparatus.h"
#include "game/world/facility_generator.h"
#include "stage.h"

namespace {
using namespace rig;
using namespace game;

TEST(Charger, FillsATorchButNotTwiceRunning) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    gather(crew);
    const InventoryItem& torch = give(bram, "Torch");
    Slider& charge = *bram.mine<BatterySlider>().Battery;
    charge.setValue(0.001f);
    bram.useItem().crew.wait(0.5f);
    ASSERT_TRUE(torch.electricItem->isDiscarged);

    ada.placeAt({-0.6f, 0, 2.6f}).lookAt("charger");
    bram.use("charger").crew.wait(0.3f);
    ada.picture("charger");
    EXPECT_GT(charge.value(), 0.99f);
    EXPECT_FALSE(torch.electricItem->isDiscarged);
    // The first charge left the slider full, so a second one would not show. At one half, a
    // refused press leaves it there or a little lower, and an accepted one would lift it above
    // 0.99.
    charge.setValue(0.5f);
    bram.use("charger");
    EXPECT_LE(charge.value(), 0.5f);
    crew.wait(3);
    bram.use("charger");
    EXPECT_GT(charge.value(), 0.99f);
}

TEST(Lockers, KeepAnItemThroughATripAndGiveItBack) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    gather(crew);
    const Ref kettle = give(bram, "Enamel kettle");
    bram.placeAt({1.4f, 0, 2.2f}).lookAt({3, 1.25f, 2.2f}).crew.wait(0.3f);
    bram.tap("use").crew.wait(1.5f);
    // The shelf point alone is not where the kettle's origin ends up; its resting offset has to be
    // added.
    const Vec3 place = Vec3{2.67f, 0.88f, 2.2f} + kettle->restingOffset();
    EXPECT_THAT(kettle->position(), IsNear(place, 0.05f));
    ada.placeAt({-0.5f, 0, -0.6f}).lookAt(place).picture("lockers");

    crew.landAt("Experimentation");
    crew.leave();
    crew.wait(1);
    EXPECT_THAT(bram.copyOf(*kettle).position(), IsNear(place, 0.05f));
    bram.pickUp("Enamel kettle").placeAt({0, 0, 0}).drop().crew.wait(1.5f);
    // The shelf holds it at about 0.88, so a height below 0.3 shows that it came loose and fell to
    // the floor.
    EXPECT_LT(kettle->position().y, 0.3f);
}

TEST(Manual, LiesInANewShipAndShowsItsPagesToItsHolder) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    crew.hasManual = true;
    crew.wait(5);
    EXPECT_EQ(bram.findAll<Manual>().size(), 1);
    bram.placeAt({0.6f, 0, -1})
        .lookAt("Manual")
        .picture("manual-on-bench")
        .pickUp("Manual")
        .lookAt({0, 1.7f, 5});
    // The first title comes again at the end, because the use after the fourth page has to wrap
    // round to the first.
    for (const std::string title : {"The job", "Moving", "Your hands", "Staying alive", "The job"}) {
        EXPECT_TRUE(findWidget(bram.picture("manual-" + title), title)) << title;
        bram.useItem();
    }
    EXPECT_FALSE(ada.shows("turn the page"));
    // Choosing another slot hides the hint although Bram still carries the manual, and coming back
    // to its slot shows it again.
    EXPECT_FALSE(bram.select(2).shows("turn the page"));
    EXPECT_TRUE(bram.select(1).shows("turn the page"));
    EXPECT_FALSE(bram.drop().shows("turn the page"));
}

TEST(Manual, ASavedGameDoesNotGetASecond) {
    Crew crew(1);
    crew.hasManual = true;
    crew.wait(3);
    crew.landAt(kCompany);
    crew.leave();
    crew.wait(2);
    crew[0].leaveGame().host().crew.wait(1.5f);
    EXPECT_TRUE(crew[0].find<Manual>()) << "from the save";
    // With the 1.5 seconds above this makes 5.5 since hosting again, longer than the 5 in which a
    // new ship gets its manual in the test before, so a second one would have turned up.
    crew.wait(4);
    EXPECT_EQ(crew[0].findAll<Manual>().size(), 1);
}

struct PowerRoom : testing::Test {
    PowerRoom() {
        crew.launch();
        auto& generator = ada.the<FacilityGenerator>();
        // The loop below puts the apparatus room at the beginning and bars every other kind but
        // the junction, which keeps its own limits.
        generator.traps.clear();
        // Not every facility has the room; this one may choose little else.
        for (RoomSpawnInfo& kind : generator.roomSpawnInfo)
            if (kind.RoomPrefab.name == content::templates::apparatusRoom.name)
                kind.SpawnOrders.push_back(SpawnOrder::beginning);
            else if (kind.RoomPrefab.name != content::templates::junction.name)
                kind.MaxSpawnAmount = 0;
        crew.waitForLanding();
        crew.waitUntil([&] { return bram.find<ApparatusPickUp>(); }, 10, "a facility with an apparatus");
        // Kept by value, because the pickup is gone from the phones once somebody has taken the
        // apparatus.
        socket = bram.the<ApparatusPickUp>().position();
        const Object& fixture = bram.the<ApparatusPickUp>().object();
        bram.placeAt(fixture.toWorld({0, -1.45f, -1.3f}));
        ada.placeAt(fixture.toWorld({1.6f, -1.45f, -2.4f})).lookAt(socket);
    }
    static auto litRooms(Phone& phone) { return std::ranges::count_if(phone.findAll<Room>(), &Room::isLit); }

    // The crew must stay declared above the phones, which are references into it and are bound in
    // this order.
    Crew crew{2};
    Phone &ada = crew[0], &bram = crew[1];
    Vec3 socket;
};

TEST_F(PowerRoom, TakingTheApparatusDarkensTheFacilityForEverybody) {
    ada.picture("apparatus-socket");
    bram.use("apparatus").crew.wait(2);
    ASSERT_TRUE(bram.heldItem());
    EXPECT_EQ(bram.heldItem()->itemName, "Apparatus");
    EXPECT_FALSE(ada.find<ApparatusPickUp>());
    EXPECT_GT(litRooms(ada), 0);
    bram.lookAt(ada.position() + kUp * 0.7f).crew.wait(1.5f);
    ada.picture("apparatus-taken");
    bram.picture("apparatus-own");
    // Some rooms were still lit two seconds after the grab, so the dark comes with a delay. Counts
    // cannot be negative, so a sum of zero means that both phones are dark.
    EXPECT_EQ(litRooms(ada) + litRooms(bram), 0);
    EXPECT_FALSE(crew.addPhone().join().find<ApparatusPickUp>());
}

TEST_F(PowerRoom, ItFallsAtTheFeetOfSomebodyWithNoFreeSlot) {
    bram.lookAt(ada.position());
    // Four torches fill all the slots, which leaves the apparatus nowhere to go but the floor.
    for (int slot = 0; slot < 4; ++slot) hand(bram, "Torch");
    bram.use("apparatus").crew.wait(1.5f);
    EXPECT_LT(distance(bram.object("Apparatus").position(), socket), 2.5f);
}

} // namespace
