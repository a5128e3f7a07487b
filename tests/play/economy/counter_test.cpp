/*
 * Sells things at the company's counter and checks what is paid, what the receipt says and what
 * goes wrong when the bell is rung too often. Items reach the counter by hand, by falling into the
 * tray or as bodies, and a ring of the bell starts the payout that all phones must show alike. The
 * fixture starts from a saved game with no money, so whatever the shop holds later came from the
 * sale. The last test measures the drawing cost of the place instead.
 */
#include "engine/render/graphics.h"
#include "game/crew/body.h"
#include "game/economy/counter.h"
#include "game/economy/sold_bodies.h"
#include "game/items/inventory.h"
#include "game/player/player_health.h"
#include "rig/pictures.h"
#include "stage.h"

namespace {
using namespace rig;
using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two players at the company with two days left, when it pays a third.
struct AtTheCounter : testing::Test {
    ResumedCrew crew{2, {.TargetQuota = 130, .RemainingDays = 2, .ShopMoney = 0}};
    Phone &ada = crew[0], &bram = crew[1];

    AtTheCounter() {
        crew.landAt(kCompany);
        bram.placeAt(kBeforeCounter);
    }

    // Spawns the item beside Bram and has him carry it to the counter. Callers use copyOf to reach
    // Bram's own copy of what is returned.
    InventoryItem& handIn(const std::string& itemName) {
        InventoryItem& item = crew.spawnItem(itemName, kBeforeCounter + Vec3{1, 0, 1.5f});
        bram.pickUp(itemName).use("counter").crew.wait(0.2f);
        return item;
    }

    // Eleven seconds cover the whole payout, so the receipt and the money can be read straight
    // after.
    void ringAndWait(Phone& phone) { phone.use("bell").crew.wait(11); }
    bool isAlive(Phone& phone) { return phone.the<PlayerHealth>().IsAlive(); }
};

TEST_F(AtTheCounter, OffersToBuyToWhoLooksAtItsFrontOrLedgeFromAStepAway) {
    const Object& counter = bram.object("counter");
    bram.walkTo(counter.toWorld({0, -1, -2.3f}));
    // These points are in the counter's own coordinates, so the test holds wherever the counter
    // stands.
    for (const Vec3& part : {Vec3(0, -0.5f, -0.8f), Vec3(0.8f, -0.05f, -1), Vec3(-0.5f, 0.02f, -0.6f)}) {
        bram.lookAt(counter.toWorld(part));
        crew.wait(0.3f);
        EXPECT_TRUE(bram.shows("Sell item")) << "looking at " << part.x << " " << part.y << " " << part.z;
    }
}

TEST_F(AtTheCounter, ALateJoinerSeesTheRateAndTheWholeReceipt) {
    handIn("Strongbox");
    // Joins between the two sales, so the box was handed in before this phone was there and the
    // gauge after. Its receipt must still list both: 84 + 35 = 119.
    Phone& late = crew.addPhone().join();
    crew.wait(1);
    EXPECT_EQ(board(late, "rate sign"), "33%");
    handIn("Brass gauge");
    ringAndWait(bram);
    EXPECT_EQ(late.text("sold names"), "Strongbox:\nBrass gauge:\n");
    EXPECT_EQ(late.text("receipt total"), "119'");
    EXPECT_EQ(late.text("receipt rate"), "33%");
}

TEST_F(AtTheCounter, PaysTheRateOnceForWhatIsHandedOrThrownIn) {
    EXPECT_EQ(board(bram, "rate sign"), "33%");
    bram.use("counter"); // with empty hands
    InventoryItem& box = handIn("Strongbox");
    // Offers the box that is already sold a second time, and the next line tries to take it back.
    // It must stay sold and be listed once.
    bram.the<ActionSellItem>().CmdSellItem(bram.copyOf(box).object());
    bram.mine<Inventory>().PickUpItem(bram.copyOf(box)); // as if the host's word had been late
    // Starts 2 m above the tray and falls in, which must count as a sale without a hand-in.
    crew.spawnItem("Brass gauge", bram.object("tray").toWorld({0, 2, -0.5f}));
    crew.wait(1);
    EXPECT_FALSE(bram.heldItem());

    ringAndWait(bram);
    for (Phone* phone : crew.phones()) {
        EXPECT_EQ(phone->text("sold names"), "Strongbox:\nBrass gauge:\n");
        EXPECT_EQ(phone->text("sold prices"), "84'\n35'\n");
        EXPECT_EQ(phone->text("receipt total"), "119'");
        // A third of 119 is 39.67, and the fraction is dropped.
        EXPECT_EQ(phone->text("receipt payout"), "39'");
        EXPECT_FALSE(phone->find<InventoryItem>());
    }
    // The second ring finds an empty counter, so the money must stay at 39.
    ringAndWait(bram);
    EXPECT_EQ(bram.the<TerminalShop>().Money, 39);

    bram.placeAt(kMidCabin);
    crew.leave();
    crew.wait(1);
    EXPECT_EQ(board(bram, "days board"), "2 Days") << "a visit with the quota unmet takes no day";
    EXPECT_EQ(savedGame(ada).CollectedQuota, 39);
}

TEST_F(AtTheCounter, TooMuchRingingBringsTheBeastAndABodyPaysOnceAQuota) {
    handIn("Strongbox");
    // Ada stands well aside, so that she can watch and survive.
    ada.placeAt(kBeforeCounter + Vec3{-3, 0, 5}).lookAt("counter");
    // Using the bell takes time itself, so the game's clock is read instead of adding up waits.
    const float firstRing = bram.use("bell").the<quota>().now();
    for (int ring = 0; ring < 6; ++ring) bram.use("bell");
    ASSERT_LT(bram.the<quota>().now() - firstRing, 4.5f);
    // Tops the time up to 5.2 s after the first ring, whatever the seven rings took. Bram must
    // still be alive then, and the one further ring brings the attack.
    crew.wait(5.2f - (bram.the<quota>().now() - firstRing));
    EXPECT_TRUE(isAlive(bram));
    bram.use("bell").crew.wait(1.8f);
    ada.picture("counter-attack").crew.wait(6);
    EXPECT_FALSE(isAlive(bram));
    EXPECT_TRUE(isAlive(ada));
    // The attack pays nothing for the box, which stays on the counter and is sold with the body
    // below.
    EXPECT_EQ(ada.the<TerminalShop>().Money, 0);

    // Puts a foreign id in first, so the late joiner must receive a list with more than one entry,
    // in order.
    ada.the<RagdollPriceLimiter>().SoldIdsInThisQuota = {7};
    const auto sellBody = [&] {
        ada.pickUp("BODY").use("counter");
        ringAndWait(ada);
        return ada.text("sold prices");
    };
    EXPECT_EQ(sellBody(), "84'\n5'\n") << "the goods have waited on the counter";
    // Makes a second body of Bram. His id is on the list by now, so this one is worth 0.
    bram.mine<ragdollActivation>().CmdSpawn(kBeforeCounter + Vec3{0, 1, 2}, {}, bram.network().localPlayer());
    crew.wait(2);
    EXPECT_EQ(sellBody(), "0'\n");

    Phone& cleo = crew.addPhone().join();
    crew.wait(0.5f);
    // 1001 is Bram's id, added once although two bodies were sold.
    EXPECT_THAT(cleo.the<RagdollPriceLimiter>().SoldIdsInThisQuota, ElementsAre(7, 1001));
    ada.the<quota>().setNewQuota();
    crew.wait(0.2f);
    for (Phone* phone : crew.phones())
        EXPECT_THAT(phone->the<RagdollPriceLimiter>().SoldIdsInThisQuota, IsEmpty());
}

TEST(Company, StaysWithinTheDrawingBudget) {
    ResumedCrew crew(1, {.TargetQuota = 130, .RemainingDays = 3, .NonConsumableItemsNames = {{kLights}}});
    crew.landAt(kCompany);
    Phone& ada = crew[0];
    const auto expectLean = [&](const std::string& name) {
        // The view is drawn first, because the statistics describe what was last rendered.
        capture(ada.picture(name));
        EXPECT_LT(ada.shared<Graphics>().stats.triangles, 15'000) << name;
        EXPECT_LT(ada.shared<Graphics>().stats.draws, 150) << name;
    };
    ada.lookAt({0, 1.7f, -30});
    expectLean("company-from-the-helm");
    ada.walkTo(kPorch).lookAt({0, 5, -30});
    expectLean("company");
    ada.placeAt(kBeforeCounter).lookAt({0, 1, 0});
    expectLean("company-pier");
}

} // namespace
