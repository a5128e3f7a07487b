/*
 * Plays the ship's terminal with its shop, the delivery of orders, and the door's power meter.
 * Most tests act on one phone and check on another, so a pass also shows that the state crossed
 * the network. An order goes from the cart, or straight from CmdProcessOrder, to the host, which
 * takes the money and puts the tools in consumableOrder; a craft later sets them down at the pad
 * on the moon. One user at a time holds the terminal, and leaving it, dying or disconnecting must
 * release it.
 */
#include "game/economy/destination_board.h"
#include "game/economy/terminal.h"
#include "game/items/item.h"
#include "game/player/player_health.h"
#include "stage.h"

namespace {
using namespace rig;
using namespace game;
using Names = TerminalShop::Names;

// The "terminal" child is switched off while somebody uses it, so on any phone its active state
// tells whether it can be taken.
bool isTerminalFree(Phone& phone) {
    return phone.object("terminal desk").descendant("terminal")->isActive();
}

// The position is copied before steering. A player whose controls are still taken by the terminal
// does not cover the 0.3 units.
bool canWalk(Phone& phone) {
    const Vec3 from = phone.position();
    return distance(phone.steer({0, -1}, 0.3f).position(), from) > 0.3f;
}

TEST(Terminal, ServesOnePlayerAndGivesTheControlsBack) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    // One item lies in the cabin and one on the porch, so that the cargo page has something to
    // count on either side: 35 inside and 84 outside.
    crew.spawnItem("Brass gauge", {1.5f, 0, -3});
    crew.spawnItem("Strongbox", kPorch);
    openTerminal(bram, "Destinations").tap("Assurance").picture("terminal-destinations");
    EXPECT_EQ(bram.text("take rate"), "20%");
    EXPECT_FALSE(findWidget(bram, "joystick"));
    EXPECT_TRUE(bram.tap("Cargo value").shows("Inside the ship"));
    EXPECT_FALSE(bram.shared<Input>().capturesPointer);
    EXPECT_EQ(bram.picture("terminal-value").text("value inside"), "35'");
    EXPECT_EQ(bram.text("value outside"), "84'");

    EXPECT_FALSE(isTerminalFree(ada));
    EXPECT_EQ(board(ada, "status board"),
              "\nDestination:\nAssurance\n\n\nCurrent location:\nSpace void\n...");
    crew.wait(5);
    ada.walkTo({0.3f, 0, 1.6f}).lookAt({-1, 2, 5}).picture("boards");

    // Escape closes the terminal, and the same press must not also reach the pause menu with its
    // "Resume" button.
    bram.fingers.strike(Key::Escape);
    crew.wait(0.2f);
    EXPECT_FALSE(findWidget(bram, "Resume")) << "that key press was the terminal's";
    EXPECT_TRUE(bram.shared<Input>().capturesPointer);
    EXPECT_TRUE(canWalk(bram));
    EXPECT_TRUE(isTerminalFree(ada));

    // These numbers are no destinations. They must leave the earlier choice of Assurance, which is
    // 5, as it was.
    for (const int nowhere : {2, 7, -1}) bram.the<DisplayLocationDestination>().UpdateStatus(nowhere);
    openTerminal(ada, "Destinations");
    EXPECT_EQ(ada.the<DisplayLocationDestination>().TargetPlanet, 5);
    // Ada never tapped Assurance herself, so the highlight has to come from the shared choice when
    // the page opens.
    EXPECT_EQ(findWidget(ada, "Assurance")->require<Image>().color, ada.the<Computer>()._selected);
}

TEST(Terminal, OffersItselfToWhoLooksAtItsScreenOrKeyboardFromAStepAway) {
    Crew crew(2);
    Phone& bram = crew[1];
    const Object& desk = bram.object("terminal desk");
    bram.walkTo(desk.toWorld({0, 0, -1.4f}));
    // Points in the desk's own space, turned into world space by toWorld, so the test holds
    // wherever the desk is placed.
    for (const Vec3& part : {Vec3(0, 1.5f, -0.46f), Vec3(0, 0.96f, -0.62f), Vec3(0.3f, 1.05f, -0.65f)}) {
        bram.lookAt(desk.toWorld(part));
        crew.wait(0.3f);
        EXPECT_TRUE(bram.shows("Use terminal")) << "looking at " << part.y << " " << part.z;
    }
}

TEST(Terminal, IsFreedWhenItsUserLeavesButNotWhenSomebodyElseDoes) {
    Crew crew(3);
    openTerminal(crew[1], "Shop");
    crew[2].leaveGame().crew.wait(2.5f);
    EXPECT_FALSE(isTerminalFree(crew[0]));
    // The user's network stops without leaveGame being called, so the host has to release the
    // terminal by noticing the lost connection.
    crew[1].network().stop();
    crew.wait(2.5f);
    EXPECT_TRUE(isTerminalFree(crew[0]));
}

TEST(Terminal, ClosesWhenItsUserDies) {
    Crew crew(2);
    Phone& bram = crew[1];
    crew.landAt(kCompany);
    openTerminal(bram, "Shop").the<PlayerHealth>().TakeDamage(1000);
    crew.wait(2);
    EXPECT_TRUE(isTerminalFree(crew[0]));
    EXPECT_TRUE(bram.shows("Spectating"));
    EXPECT_FALSE(findWidget(bram, "joystick"));
    // Leaving the moon revives the dead player, who must then get back the controls that the
    // terminal had taken.
    crew.leave();
    crew.wait(1);
    EXPECT_TRUE(canWalk(bram));
}

TEST(Shop, TheCartHoldsWhatTheMoneyCovers) {
    Crew crew(2);
    Phone& bram = openTerminal(crew[1], "Shop");
    // A lamp costs 25 and a fresh crew owns 60: two lamps make 50, and the third, which would make
    // 75, is turned down.
    bram.tap("Buy Work lamp").tap("+ Work lamp").tap("+ Work lamp").picture("terminal-shop");
    EXPECT_TRUE(bram.shows("Not enough money"));
    EXPECT_EQ(bram.text("cart total"), "50'");
    EXPECT_EQ(bram.tap("- Work lamp").tap("- Work lamp").tap("Buy Coloured lights").text("cart total"),
              "40'");
    // Going to another page empties the cart.
    EXPECT_EQ(bram.tap("Destinations").tap("Shop").text("cart total"), "0'");

    // Two torches at 15 and a lamp at 25 make 55, which leaves 5 of the 60.
    bram.tap("Buy Torch").tap("+ Torch").tap("Buy Work lamp").tap("Order").crew.wait(0.2f);
    EXPECT_EQ(bram.text("money"), "5'");
    EXPECT_EQ(bram.text("cart total"), "0'");
    EXPECT_EQ(crew[0].the<TerminalShop>().consumableOrder, (Names{"Torch", "Torch", "Work lamp"}));
}

TEST(Shop, AnUpgradeIsPutAwayAndBroughtBackForLateJoinersToo) {
    Crew crew(1);
    openTerminal(crew[0], "Shop").tap("Buy Coloured lights").tap("Order").crew.wait(0.2f);
    crew[0].tap("Put away Coloured lights").tap("leave terminal");
    // Bram joins after the lights were bought and put away, so he must receive both facts from the
    // host and not just the purchase.
    Phone& bram = crew.addPhone().join();
    openTerminal(bram, "Shop");
    EXPECT_FALSE(hasLightsUp(bram));
    bram.tap("Bring back Coloured lights").crew.wait(0.2f);
    EXPECT_TRUE(hasLightsUp(crew[0]));
}

// The rows run in order on one crew, and each starts from the money and pending tools the row
// before it left. Seven torches cost 105 and are refused whole. One torch takes 100 to 85, and the
// lights take 85 to 45 once, however often they are asked for.
TEST(Shop, TheHostChargesItsOwnPricesForWhatItReallySells) {
    const struct {
        const char* what;
        Names tools, upgrades;
        int moneyLeft;
        Names pending;
        bool hasLights;
    } orders[] = {
        {"more than there is", Names(7, "Torch"), {}, 100, {}, false},
        {"names in the wrong list", {kLights}, {"Torch"}, 100, {}, false},
        {"loot, which is not for sale", {"Strongbox", "Torch"}, {}, 85, {"Torch"}, false},
        {"an upgrade twice", {}, {kLights, kLights}, 45, {"Torch"}, true},
        {"an upgrade that is bought", {}, {kLights}, 45, {"Torch"}, true},
    };
    ResumedCrew crew(2, {.TargetQuota = 130, .RemainingDays = 3, .ShopMoney = 100});
    auto &host = crew[0].the<TerminalShop>(), &guest = crew[1].the<TerminalShop>();
    // Asking to show an upgrade that nobody bought must not put it up for free, which the first
    // rows check.
    guest.CmdHideNonConsumableItem(kLights, false);
    for (const auto& order : orders) {
        SCOPED_TRACE(order.what);
        // The 0 sent along is not what is charged: the money falls by the host's own prices.
        guest.CmdProcessOrder(0, order.tools, order.upgrades);
        // The second request arrives before the first one's result is known to the guest, so the
        // host must check for itself that the upgrade is already owned.
        if (order.hasLights) guest.CmdProcessOrder(0, order.tools, order.upgrades); // in the same frame
        crew.wait(0.2f);
        EXPECT_EQ(guest.Money, order.moneyLeft);
        EXPECT_EQ(host.consumableOrder, order.pending);
        EXPECT_EQ(hasLightsUp(crew[1]), order.hasLights);
    }

    // Four times 2^30 is 2^32, which is 0 in 32 bits, so a plain int sum would look affordable.
    // The single torch from before must stay the whole pending list.
    host.positions.front()->Price = 1 << 30;
    guest.CmdProcessOrder(0, Names(4, "Torch"), {});
    crew.wait(0.2f);
    EXPECT_EQ(host.consumableOrder.size(), 1u) << "a sum that would wrap round to 0";
}

TEST(Delivery, AnEarlyOrderAndOneDuringTheVisitEachComeOnce) {
    Crew crew(2);
    auto& shop = crew[1].the<TerminalShop>();
    crew[0].the<DisplayLocationDestination>().TargetPlanet = 5;
    crew.launch();
    crew.wait(1);
    shop.CmdProcessOrder(0, {"Torch", "Torch"}, {});
    crew.waitUntil([&] { return toolsOn(crew[1]).size() == 2; }, 9, "the first delivery");
    // Ordered while the first delivery is still there, so the lamp has to wait for a second trip
    // and must not be dropped or added to the first.
    shop.CmdProcessOrder(0, {"Work lamp"}, {});
    crew.wait(8);
    EXPECT_EQ(toolsOn(crew[1]).size(), 2u) << "the craft must leave before it comes again";
    crew.wait(9);
    ASSERT_EQ(toolsOn(crew[1]).size(), 3u);
    for (const InventoryItem* tool : toolsOn(crew[1]))
        EXPECT_THAT(tool->position(), IsNear(crew[1].object("delivery pad").position(), 1.3f));
}

TEST(DoorPower, DrainsWhileTheDoorIsHeldShutOnTheGroundAndThenLetsGo) {
    Crew crew(1);
    Phone& ada = crew[0];
    const auto isOpen = [](Phone& phone) { return std::abs(phone.object("leaf").localPosition().x) > 1.5f; };
    crew.landAt(kCompany);
    // About ten seconds cost 44 points. At that pace the other 56 last some 13 seconds, within the
    // 16 allowed below for the door to open by itself.
    ada.use("door close").crew.wait(10.2f);
    EXPECT_EQ(board(ada, "power meter"), "56%");
    ada.walkTo({0, 0, -2.5f}).lookAt({0, 1.6f, -6}).picture("door-meter");
    Phone& bram = crew.addPhone().join();
    crew.wait(1);
    // The late joiner's meter may be a few points off, since both keep draining.
    EXPECT_NEAR(std::stoi(board(bram, "power meter")), std::stoi(board(ada, "power meter")), 8);
    EXPECT_FALSE(isOpen(bram));
    crew.waitUntil([&] { return isOpen(ada) && isOpen(bram); }, 16, "the door to open");

    // Shut once more before take-off, to see that flight refills the meter and no longer drains
    // it.
    ada.use("door close");
    crew.leave();
    crew.wait(20);
    EXPECT_EQ(board(bram, "power meter"), "100%");
    EXPECT_FALSE(isOpen(bram)) << "in flight it is latched";
}

} // namespace
