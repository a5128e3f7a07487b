/*
 * Plays the whole game as a crew would: choose a destination, land, fetch loot, fly home, sell,
 * shop and start the next day. The helpers walk fixed routes and are chained in that order, as
 * each expects the player where the one before left off. The tests follow a pair through a met
 * quota and a resumed save, a single player through a first quota, and a crew through being fired.
 * Money, days and quota are read from the boards on the phones and from the save file.
 */
#include "engine/ads/ad_service.h"
#include "engine/core/files.h"
#include "game/economy/destination_board.h"
#include "game/items/item.h"
#include "game/sync/late_join.h"
#include "game/world/facility_generator.h"
#include "stage.h"

namespace {
using namespace rig;
using namespace game;
using testing::HasSubstr;

// Goes by way of the door and the porch, and so expects to start inside the cabin.
Phone& goAshore(Phone& phone) {
    return phone.walkTo({0, 0, -4}).walkTo(kPorch).walkTo(kFootOfSteps);
}

// The first leg is a hike because the player may be anywhere ashore; from the steps on it is the
// same route backwards.
Phone& goAboard(Phone& phone) {
    return phone.hikeTo(kFootOfSteps).walkTo(kPorch).walkTo({0, 0, -4}).walkTo(kMidCabin);
}

// The second phone works the terminal, so this needs a crew of at least two.
void launchFor(Crew& crew, std::string_view destination) {
    openTerminal(crew[1], "Destinations").tap(destination).tap("leave terminal");
    crew.launch();
}

void flyHome(Crew& crew) {
    crew.leave();
    crew.wait(4); // for the day to be counted, and any ad to end
}

/// Takes the nearest light loot until the hands are full or it is worth `wanted`, and returns its worth.
int fetchLoot(Phone& phone, int wanted) {
    goAshore(phone)
        .hikeTo(phone.object("entrance").toWorld({0, 0, -1.5f}))
        .use("main entrance")
        .crew.wait(0.5f);
    // Remembers the spot just inside, which is the way back to the exit from wherever the search
    // ends.
    const Vec3 hall = phone.position() + kDown;
    int worth = 0;
    // The worth is checked before each find, so the last one may go past the target. With 100
    // found of 130 wanted, an item worth 50 ends the search at 150.
    for (int slot = 0; slot < 4 && worth < wanted; ++slot) {
        // The list is made anew for each slot, as the last find is now being carried. Heavy things
        // are left out along with those in somebody's hands.
        std::vector<InventoryItem*> loot = phone.findAll<InventoryItem>();
        std::erase_if(loot, [](const InventoryItem* item) { return item->isHeavy || item->carrying; });
        const InventoryItem& find = *std::ranges::min(loot, {}, [&](const InventoryItem* item) {
            return distance(item->position(), phone.position());
        });
        worth += phone.exploreTo(find.position(), 1.2f).pickUp(find.itemName).heldItem()->Value;
    }
    phone.exploreTo(hall, 1).use("main exit").crew.wait(0.5f);
    goAboard(phone);
    return worth;
}

void handIn(Phone& phone) {
    goAshore(phone).walkTo(kBeforeCounter);
    // Slots count from 1, and an empty one is passed over.
    for (int slot = 1; slot <= 4; ++slot)
        if (phone.select(slot).heldItem()) phone.use("counter");
}

TEST(WholeLoop, TwoPlayersMeetTheQuotaBuyAToolAndResumeTheNextDay) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    EXPECT_TRUE(ada.shows("Your first day"));
    EXPECT_EQ(board(bram, "quota board"), "'0 / '130");
    EXPECT_EQ(board(bram, "days board"), "3 Days");

    launchFor(crew, "Experimentation");
    // Without traps the walk for loot depends only on the routes. They are removed during the
    // flight, before anybody can step ashore.
    ada.the<FacilityGenerator>().traps.clear();
    crew.waitForLanding();
    int worth = fetchLoot(ada, 130);
    // Clears the way for Bram. Ada keeps her loot in her hands until the sale.
    ada.walkTo({1.5f, 0, 4});
    // Bram fetches only what is missing. If Ada already has 150, max(1, -20) = 1 still sends him
    // for a single item.
    worth += fetchLoot(bram, std::max(1, 130 - worth));
    ASSERT_GE(worth, 130);
    flyHome(crew);
    EXPECT_EQ(bram.picture("day-regular").text("days left"), "2");
    // The company pays in full only on the last day.
    for (int day = 0; day < 2; ++day) {
        crew.landAt("Experimentation");
        flyHome(crew);
        if (day == 0) {
            EXPECT_EQ(board(bram, "days board"), "1 Day");
        }
    }
    EXPECT_TRUE(bram.picture("day-last").shows("The quota is due"));

    launchFor(crew, kCompany);
    crew.waitForLanding();
    handIn(bram);
    // Makes room at the counter for Ada.
    bram.walkTo({-3, 0, -26});
    handIn(ada);
    ada.use("bell").walkTo({1, 0, -26}).lookAt("counter").picture("counter");
    crew.waitUntil([&] { return bram.shows("Receipt"); }, 11, "the payout");
    crew.wait(3);
    ada.picture("counter-receipt");
    for (Phone* phone : crew.phones()) {
        // On the last day the payout equals the full worth of the loot, and all of it counts
        // towards the quota.
        EXPECT_EQ(phone->text("receipt payout"), fmt::format("{}'", worth));
        EXPECT_EQ(board(*phone, "quota board"), fmt::format("'{} / '130", worth));
        EXPECT_FALSE(phone->find<InventoryItem>()) << "what is sold is taken away";
    }

    openTerminal(goAboard(bram), "Shop")
        .tap("Buy Torch")
        .tap("Buy Coloured lights")
        .tap("Order")
        .tap("leave terminal");
    ada.walkTo({-1, 0, -18}).lookAt({-6.5f, 0.5f, -10.5f});
    // All loot has been sold, so the first item to be found again must be the delivery.
    crew.waitUntil([&] { return ada.find<InventoryItem>(); }, 10, "the delivery");
    crew.wait(1);
    ada.picture("delivery").pickUp("Torch");
    // Leaves two traces for the save to keep: where the torch lies and the position of the switch.
    goAboard(ada).drop().use("light switch");
    const Vec3 torchAt = ada.object("Torch").position();

    // An order made as the ship leaves waits for the next landing.
    openTerminal(bram, "Destinations").tap("March").tap("Shop").tap("Buy Work lamp");
    // The lamp is in the basket but not ordered yet. The order goes out a second after the lever,
    // when the ship is already leaving.
    ada.use("lever").crew.wait(1);
    bram.tap("Order");
    crew.waitForScene(scenes::kShip, 12);
    crew.wait(1);
    EXPECT_TRUE(bram.picture("day-quota-met").shows("Quota met"));
    EXPECT_TRUE(findWidget(bram, "joystick")) << "the terminal closes with the scene";
    // The next quota is only known to lie within a range, so its value is kept and compared after
    // the resume.
    const int nextQuota = ada.the<quota>().quotaAmount;
    EXPECT_THAT(nextQuota, testing::AllOf(testing::Ge(195), testing::Le(249)));
    // Writes a copy of the save only when a folder for the pictures is given; without the variable
    // getenv returns null and this is skipped.
    if (const char* shots = std::getenv("SALVAGE_SHOTS"))
        writeFile(std::string(shots) + "/slot.nrbf",
                  readFile(GameSaveSystem::pathOf(ada, firstSlot())).value());

    // The host returns to the menu and hosts again, so what follows must have come from the save.
    ada.leaveGame().crew.wait(1);
    ada.picture("menu-slots").host();
    bram.join().crew.wait(1);
    for (Phone* phone : crew.phones()) {
        // The starting 60 and the sale, less the two purchases above and the late one: loot worth
        // 130 leaves 110.
        EXPECT_EQ(phone->the<TerminalShop>().Money, 60 + worth - 15 - 40 - 25);
        EXPECT_EQ(board(*phone, "quota board"), fmt::format("'0 / '{}", nextQuota));
        EXPECT_EQ(board(*phone, "days board"), "3 Days");
        EXPECT_THAT(board(*phone, "status board"), HasSubstr("Destination:\nMarch"));
        EXPECT_TRUE(hasLightsUp(*phone));
        EXPECT_FALSE(phone->object("switch plate").require<SyncEventStateOnConnection>().IsActive);
        // The lamp is paid for but not delivered, so the torch is the only item aboard.
        ASSERT_EQ(phone->findAll<InventoryItem>().size(), 1u);
        EXPECT_THAT(phone->object("Torch").position(), IsNear(torchAt, 0.3f));
    }
    bram.walkTo({0, 0, -3}).lookAt({0, 2.4f, 5}).picture("coloured-lights");
    crew.launch();
    // The torch makes one, so a second tool means that the pending lamp has come.
    crew.waitUntil([&] { return toolsOn(bram).size() == 2; }, 16, "the pending order");
    EXPECT_EQ(toolsOn(bram).back()->itemName, "Work lamp");
}

/// Lays what the hands hold in a row across the cabin floor, where it can be seen and picked up again.
void unload(Phone& phone, float row) {
    // The slots spread over the cabin's width: slot 1 goes to x = -1.5 and slot 4 to x = 1.5.
    for (int slot = 1; slot <= 4; ++slot)
        if (phone.select(slot).heldItem()) phone.walkTo({float(slot) - 2.5f, 0, row}).drop();
}

/// Carries the finds that lie aboard to the counter, four at a time.
void handInAllAboard(Phone& phone) {
    // Looks again before each trip and stops when nothing of value is left unsold. Tools have a
    // value of 0 and stay aboard; finds already on the counter are skipped, or the loop would not
    // end.
    for (;;) {
        std::vector<InventoryItem*> finds = phone.findAll<InventoryItem>();
        std::erase_if(finds, [](const InventoryItem* item) { return item->Value == 0 || item->isHandedIn; });
        if (finds.empty()) return;
        // The hands hold four, so ten finds take three trips: 4, 4 and 2.
        finds.resize(std::min<std::size_t>(finds.size(), 4));
        for (const InventoryItem* find : finds) phone.pickUp(find->itemName);
        handIn(phone);
        goAboard(phone);
    }
}

TEST(WholeLoop, ACarefulPlayerAloneMeetsTheFirstQuotaFromTheFirstMoon) {
    Crew crew(1);
    Phone& ada = crew[0];
    openTerminal(ada, "Destinations").tap("Experimentation").tap("leave terminal");
    int worth = 0;
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        crew.launch();
        ada.the<FacilityGenerator>().traps.clear(); // she knows where they are, and goes round them
        crew.waitForLanding();
        // No worth is enough to stop early, so she goes on until her four slots are full.
        const int found = fetchLoot(ada, std::numeric_limits<int>::max());
        EXPECT_GT(found, 0);
        worth += found;
        // Each day gets its own row, at z = 4, 2.5 and 1, so the finds of different days do not
        // lie on each other. Her hands are free again for the next day.
        unload(ada, 5.5f - 1.5f * float(day));
        flyHome(crew);
    }
    ASSERT_TRUE(ada.shows("The quota is due"));

    openTerminal(ada, "Destinations").tap(kCompany).tap("leave terminal");
    crew.launch();
    crew.waitForLanding();
    handInAllAboard(ada);
    goAshore(ada).use("bell");
    crew.waitUntil([&] { return ada.shows("Receipt"); }, 11, "the payout");
    EXPECT_EQ(ada.text("receipt payout"), fmt::format("{}'", worth));
    EXPECT_GE(worth, 130);
    EXPECT_EQ(board(ada, "quota board"), fmt::format("'{} / '130", worth));
    flyHome(crew);
    EXPECT_TRUE(ada.shows("Quota met"));
}

TEST(WholeLoop, ACrewThatMissesTheQuotaIsFiredAndStartsAnewOnBothPhones) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    // The lights are bought only to be lost: they must be gone after the firing.
    openTerminal(bram, "Shop").tap("Buy Coloured lights").tap("Order").tap("leave terminal");
    crew.landAt("Experimentation", {.aboard = {"Brass gauge", "Torch", "Work lamp"}});
    bram.pickUp("Torch");
    // The crew is already on a moon here, so each round flies home first. Three flights bring the
    // days from 3 to 0, the last landing is at the company, and the flight home from there gets
    // them fired.
    for (int day = 0; day < 3; ++day) {
        flyHome(crew);
        crew.landAt(day < 2 ? "Experimentation" : kCompany);
    }
    flyHome(crew);
    for (Phone* phone : crew.phones()) {
        EXPECT_TRUE(phone->shows("You are fired"));
        EXPECT_EQ(board(*phone, "days board"), "0 Days");
    }
    EXPECT_EQ(savedGame(ada).RemainingDays, -1) << "quitting now must not save the crew";
    // Pulls the lever during the firing scene; the crew must still be on the ship scene
    // afterwards.
    ada.picture("day-fired").use("lever");
    bram.lookAt({0, 1, -6});
    // This wait and the two below add up to 16.2 s, which must see the scene through to the new
    // start.
    crew.wait(3.2f);
    bram.picture("day-fired-door").crew.wait(7);
    bram.picture("day-fired-dark").crew.wait(6);

    for (Phone* phone : crew.phones()) {
        EXPECT_EQ(phone->scenes().activeIndex(), scenes::kShip) << "the lever is dead meanwhile";
        EXPECT_TRUE(phone->shows("Your first day"));
        EXPECT_EQ(board(*phone, "quota board"), "'0 / '130");
        EXPECT_EQ(board(*phone, "days board"), "3 Days");
        EXPECT_EQ(phone->the<TerminalShop>().Money, 60);
        EXPECT_FALSE(hasLightsUp(*phone));
        // Nothing survives, neither the items left aboard nor the torch in Bram's hand.
        EXPECT_FALSE(phone->find<InventoryItem>());
    }
    // The shop offers the lights again, as the new crew does not own them.
    EXPECT_TRUE(findWidget(openTerminal(bram, "Shop"), "Buy Coloured lights"));
    EXPECT_EQ(savedGame(ada).RemainingDays, 3);
    EXPECT_THAT(*savedGame(ada).ItemsNames, testing::IsEmpty());
}

TEST(DayEnd, ShowsAnAdToGuestsButNotToTheirHost) {
    Crew crew(2);
    for (Phone* phone : crew.phones()) {
        // With no interval an ad is due at once, and the restart makes the new value count. Both
        // phones get it, so a host without an ad is not merely one whose time has not come.
        phone->the<AdService>().interstitialInterval = 0;
        phone->the<AdService>().restartInterstitialInterval();
    }
    crew.landAt("Experimentation");
    crew.wait(5);
    crew.leave();
    crew.wait(1);
    EXPECT_FALSE(findWidget(crew[0], "company card"));
    EXPECT_TRUE(findWidget(crew[1], "company card"));
}

} // namespace
