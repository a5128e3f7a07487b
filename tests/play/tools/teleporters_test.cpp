/*
 * Buys the ship's teleporters, presses their buttons and checks where people, bodies and items end
 * up. The Teleporter fixture leaves Cleo selected, so a test only has to bring her into some
 * awkward state, call beam() and then expectFetched(). That check reads her place both from her
 * own phone and from Ada's copy of her body. The inverse teleporter and the drawing budget have
 * tests of their own, without the fixture.
 */
#include "content/monsters/outdoor_monsters.h"
#include "engine/render/graphics.h"
#include "game/crew/body.h"
#include "game/enemies/giant.h"
#include "game/player/ladder.h"
#include "game/sync/network_parenting.h"
#include "game/world/facility_generator.h"
#include "rig/pictures.h"
#include "stage.h"

#include <set>

namespace {
using namespace rig;
using namespace game;

/// Bram works the teleporter, and Cleo is its target.
struct Teleporter : testing::Test {
    Teleporter() {
        buy(bram, {"Teleporter"});
        aimTeleporterAt(bram, "Cleo");
    }
    void beam() { bram.use("teleport button").crew.wait(4); }
    // The height is flattened away, so only the distance across the floor counts.
    Vec3 offPad(Vec3 point) {
        return flattened(point - ada.the<TeleportToShip>().destinationPoint->position());
    }
    // Besides the place, this asks that nothing still holds her as its child and that she walks
    // with no load, so it also fails if she kept an item.
    void expectFetched() {
        EXPECT_THAT(offPad(cleo.position()), IsNear(Vec3{}, 0.2f));
        EXPECT_THAT(offPad(ada.bodyOf(cleo).position()), IsNear(Vec3{}, 0.2f));
        EXPECT_FALSE(cleo.mine<NetworkParenting>().parent);
        expectOnFoot(cleo);
    }
    Vec3 ground(float x, float z) { return groundAt(ada, x, z); }
    static std::string target(Phone& phone) { return phone.the<SelectTargetToTeleport>().targetText->text; }
    static Event& cooldown(Phone& phone) { return *phone.the<TeleporterButton>().delayEvent; }

    Crew crew{3};
    Phone &ada = crew[0], &bram = crew[1], &cleo = crew[2];
};

TEST_F(Teleporter, TheSelectorWrapsAndForgetsWhoLeaves) {
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        bram.use("next target").crew.wait(0.2f);
        seen.insert(target(ada));
    }
    // Three steps show three different names, so the selector has gone once round the crew and
    // stands at Cleo again.
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(target(cleo), "Target:\nCleo");
    bram.picture("teleporter-panel");
    cleo.leaveGame().crew.wait(1.5f);
    EXPECT_EQ(target(bram), "Target:\nAda");
}

TEST_F(Teleporter, FetchesAFlierWithoutTheirItems) {
    crew.landAt("Assurance");
    cleo.placeAt(ground(20, 0));
    hand(cleo, "Jetpack");
    bram.use("teleport button").crew.wait(1.5f);
    ada.placeAt(ground(17, 1)).lookAt(cleo.position()).picture("teleporter-target");
    // She takes off 1.5 seconds after the press, so the beam catches her in mid-flight with her
    // finger still down.
    cleo.fingers.press("use item");
    ada.placeAt({0.5f, 0, -1}).lookAt("arrival point");
    crew.waitUntil([&] { return length(offPad(ada.bodyOf(cleo).position())) < 1; }, 2, "the arrival");
    ada.picture("teleporter-arrival");
    cleo.fingers.lift();
    crew.wait(1);
    expectFetched();
    // The pack stays out near x = 20, where she put it on, while the ship's pad is far below 15.
    EXPECT_GT(ada.object("Jetpack").position().x, 15);
}

TEST_F(Teleporter, TakesItsTargetFromTheTerminal) {
    openTerminal(cleo, "Shop");
    beam();
    expectFetched();
    EXPECT_TRUE(findWidget(cleo, "joystick"));
}

TEST_F(Teleporter, TakesItsTargetOffALadder) {
    cleo.placeAt({1.95f, 0, -7.4f}).use("ladder foot");
    ASSERT_TRUE(Ladder::isUsing(cleo));
    beam();
    expectFetched();
}

TEST_F(Teleporter, SnatchesItsTargetFromTheGiant) {
    crew.landAt("Assurance");
    ada.network().spawn(
        ada.world().instantiate(content::templates::giant, {ground(36, 6), turnAbout(kUp, 200)}));
    cleo.placeAt(ground(28, -18));
    bram.lookAt("teleport button");
    crew.waitUntil([&] { return Giant::IsEatingPlayer(cleo); }, 25, "the catch");
    beam();
    // Long enough for the giant to finish its meal, had she not been taken from it; her health
    // must still be full after it.
    crew.wait(3);
    EXPECT_EQ(healthOf(cleo), 100);
    EXPECT_THAT(cleo.body().up(), IsNear(kUp));
    expectFetched();
}

TEST_F(Teleporter, FetchesABodyFromItsCarriersArms) {
    crew.landAt("Assurance");
    cleo.placeAt(ground(20, 0)).mine<PlayerHealth>().Kill();
    crew.wait(3);
    ada.placeAt(ground(18, 0)).pickUp(Constants::BodyItemName);
    beam();
    crew.wait(1);
    EXPECT_FALSE(ada.heldItem());
    // Wider than the 0.2 allowed for the living, since a ragdoll may slump away from the pad.
    EXPECT_LT(length(offPad(bram.the<RagdollInit>().position())), 1.5f);
}

TEST_F(Teleporter, CoolsDownOnceWhoeverPressesAndWhateverTheyMiss) {
    bram.use("teleport button").crew.wait(0.3f);
    // The label drops the fraction: 120 less 0.3 is 119.7 and reads 119s.
    EXPECT_EQ(cooldown(cleo).Discription, "119s");
    crew.wait(0.5f);
    EXPECT_TRUE(bram.shows("119s") || bram.shows("118s"));
    crew.wait(4);
    // A press that was on its way before its phone had heard of the first.
    cleo.placeAt(kMidCabin).the<TeleporterButton>().UseButton();
    crew.wait(5.5f);
    // About 10.3 seconds after the first press, 109.7 are left. Had Cleo's press at about 4.8
    // started the count again, some 114 would be left.
    EXPECT_EQ(cooldown(ada).Discription, "109s");
    // Cleo, the target, was not fetched by the second press either, though 5.5 seconds is longer
    // than a beam takes.
    EXPECT_GT(length(offPad(cleo.position())), 3);
    Phone& late = crew.addPhone().join();
    crew.wait(0.5f);
    EXPECT_TRUE(cooldown(late).object().isActive());
    crew.switchOff(3);

    // Only Ada's limit is shortened. Nearly 11 of the 20 seconds have gone by, so her count ends
    // within the wait, and Bram's button can only come back because hers did.
    ada.the<TeleporterButton>().timeout = 20;
    crew.waitUntil([&] { return !cooldown(ada).object().isActive(); }, 11, "the host's count");
    crew.wait(0.2f);
    EXPECT_FALSE(cooldown(bram).object().isActive()) << "its own limit was never reached";
    beam();
    expectFetched();
}

TEST(InverseTeleporter, LandsItsUserOnAFacilityFloorWithEmptyHands) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    buy(bram, {"Inverse teleporter"});
    bram.placeAt({1.5f, 0, -4.7f}).use("inverse button").crew.wait(1);
    EXPECT_GT(bram.position().y, 0) << "there is no facility in orbit";

    crew.launch();
    ada.the<FacilityGenerator>().traps.clear();
    crew.waitForLanding();
    hand(bram.lookAt({0, 1, 0}), "Enamel kettle");
    ada.placeAt({-0.5f, 0, -1.5f}).lookAt({2.2f, 1.3f, -4});
    bram.use("inverse button").crew.wait(0.5f);
    ada.picture("inverse-teleporter");
    crew.wait(1.5f);
    // The facility lies far below the moon's surface, so this height tells it from the ship and
    // the ground.
    EXPECT_LT(ada.bodyOf(bram).position().y, -900);
    EXPECT_TRUE(bram.mine<FP_Controller>().IsGrounded());
    EXPECT_FALSE(bram.mine<NetworkParenting>().parent);
    // The kettle stayed behind in the ship with Ada, since the trip takes its user's items off
    // them.
    EXPECT_LT(distance(ada.object("Enamel kettle").position(), ada.position()), 6);
    expectOnFoot(bram);
}

TEST(FurnishedCabin, StaysWithinTheDrawingBudget) {
    Crew crew(1);
    Phone& ada = crew[0];
    buy(ada, {kLights, "Teleporter", "Inverse teleporter"});
    crew.landAt("March");
    capture(ada.placeAt({0, 0, 4.4f}).lookAt({0, 1.4f, -6}).picture("cabin-aft"));
    const auto& drawn = ada.shared<Graphics>().stats;
    EXPECT_LT(drawn.triangles, 15'000);
    EXPECT_LT(drawn.draws, 150);
}

} // namespace
