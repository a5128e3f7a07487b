/*
 * Plays through death on a moon and the return to life in space, seen from several phones at once.
 * A test lands a crew, kills or strands some of them, and checks the spectator view, the body left
 * behind, the chat of the dead and the ship's own flight home. Most flights end in the same check,
 * that everybody is alive and visible to everybody once the ship is back. Phone 0 is the host, and
 * phones 1 and 2 are Bram and Cleo.
 */
#include "game/common/constants.h"
#include "game/common/routing_actions.h"
#include "game/crew/body.h"
#include "game/crew/chat.h"
#include "game/crew/network_chat.h"
#include "game/crew/spectator.h"
#include "game/crew/spectator_list.h"
#include "game/items/inventory.h"
#include "game/items/scan_mark.h"
#include "game/player/player_health.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;
using testing::HasSubstr;
using testing::Not;

constexpr Vec3 kFootOfTheSteps{0, -1.5f, -14};

void strikeDown(Phone& phone) {
    phone.mine<PlayerHealth>().Kill();
}

bool isSpectating(Phone& phone) {
    return phone.find<SpectatorController>();
}

// Waits a second for the new scene to settle, then looks from each phone at each body, its own
// included: with three phones that makes nine pairs.
void expectAllAliveInSpace(Crew& crew) {
    crew.wait(1);
    for (Phone* viewer : crew.phones()) {
        EXPECT_FALSE(isSpectating(*viewer));
        EXPECT_TRUE(viewer->mine<PlayerHealth>().IsAlive());
        // Inactive ragdolls count too, so a body that is merely hidden fails the check.
        EXPECT_FALSE(viewer->find<RagdollInit>(Inactive::Include));
        for (Phone* seen : crew.phones()) EXPECT_TRUE(viewer->bodyOf(*seen).isActive());
    }
}

TEST(Death, TheDeadWatchTheLivingAndComeBackWhenTheShipIsHome) {
    Crew crew(3);
    crew.landAt("Experimentation", {.aboard = {"Brass gauge"}});
    Phone &victim = crew[1], &carrier = crew[2];
    crew[0].placeAt({1.5f, 0, 4});
    carrier.placeAt(kFootOfTheSteps + Vec3{2.5f, 0, -2});
    // The gauge is picked up first and the place taken afterwards, so it must drop where the
    // victim dies and not where it lay.
    strikeDown(victim.pickUp("Brass gauge").placeAt(kFootOfTheSteps));
    crew.wait(0.7f);
    victim.picture("death");
    crew.wait(4);

    EXPECT_TRUE(isSpectating(victim));
    EXPECT_FALSE(carrier.bodyOf(victim).isActive());
    EXPECT_THAT(carrier.object("Brass gauge").position(), IsNear(kFootOfTheSteps, 1.5f));
    // Bones are paired by index between the host and another phone. They must lie low, below -1.5
    // + 0.7 = -0.8, so the body has fallen over, and they must agree within 5 cm, so both phones
    // see the same pose.
    const auto& onHost = crew[0].the<RagdollInit>().ragdollTargetBones;
    for (std::size_t i = 0; i < onHost.size(); ++i) {
        EXPECT_LT(onHost[i]->position().y, kFootOfTheSteps.y + 0.7f) << onHost[i]->name;
        EXPECT_THAT(carrier.the<RagdollInit>().ragdollTargetBones[i]->position(),
                    IsNear(onHost[i]->position(), 0.05f));
    }
    EXPECT_EQ(carrier.the<RagdollInit>().scanMark->Tittle, "Bram");
    carrier.lookAt("BODY").picture("body");

    // Either survivor may be shown first. One tap must reach the other one, and the dead player
    // must not be among them.
    const std::string first = victim.text("watched player");
    EXPECT_THAT((std::array{first, victim.tap("next player").text("watched player")}),
                testing::UnorderedElementsAre("Ada", "Cleo"));
    // Goes back to Cleo if needed, so that the spectator picture shows the one who carries the
    // body.
    if (victim.text("watched player") != "Cleo") victim.tap("previous player");
    carrier.pickUp("BODY").walkTo(kFootOfTheSteps).walkTo({0, 0, -10});
    carrier.picture("body-carried");
    victim.picture("spectator");
    carrier.walkTo({0, 0, -3});

    crew.leave();
    expectAllAliveInSpace(crew);
    // The body was still in Cleo's hands at departure. It must go without leaving the hands or the
    // heavy-item flag occupied.
    EXPECT_FALSE(carrier.heldItem());
    EXPECT_FALSE(carrier.mine<Inventory>().CarryHeavyItem);
    victim.walkTo({-1, 0, 1});
    // The same call that kills on a moon must do nothing in space.
    strikeDown(victim);
    EXPECT_TRUE(victim.mine<PlayerHealth>().IsAlive());
}

TEST(Death, WhenAllAreDeadTheShipComesHomeOnceWithoutTheLoot) {
    Crew crew(2);
    crew.landAt("Experimentation", {.aboard = {"Brass gauge", "Torch"}});
    int alarms = 0;
    auto& counter = crew[0].makeWith<game::ActionRunBoundEvents>();
    counter.boundEvent.connect([&] { ++alarms; });
    // Hooks the counter into the host's own event for a dead crew, so it counts how often that
    // event fires.
    crew[0].the<NobodyAliveTag>().object().require<Event>().actionsToPerform.emplace_back(counter);

    strikeDown(crew[0]);
    crew.wait(1);
    strikeDown(crew[1]);
    crew.wait(1);
    // Somebody joins while the crew is dead and the flight home is pending. This must neither stop
    // the return nor raise a second alarm.
    crew.addPhone().join();
    crew.wait(3);
    crew[1].picture("everybody-dead");
    crew.waitForScene(scenes::kShip, 15);
    expectAllAliveInSpace(crew);
    EXPECT_EQ(alarms, 1);
    // Both things were aboard, yet only the tool survives; the gauge is loot and is lost with the
    // crew.
    ASSERT_EQ(crew[1].findAll<InventoryItem>().size(), 1u);
    EXPECT_EQ(crew[1].the<InventoryItem>().itemName, "Torch");

    // All came back on one spot, and each can walk away from it.
    for (Phone* phone : crew.phones()) {
        const Vec3 from = phone->position();
        // One second of steering must cover more than a metre, which fails if bodies that share a
        // spot block each other.
        EXPECT_GT(distance(phone->steer({0, -1}, 1).position(), from), 1) << phone->nickname;
    }
}

TEST(Death, TheShipStartsHomeThreeSecondsAfterTheLastDeath) {
    // The land sinks away as the ship rises.
    const auto isHeadingHome = [](Phone* phone) {
        return phone->shows("The autopilot is bringing the ship home") &&
               phone->object("map").position().y < -0.01f;
    };
    // Runs once with the host dying first and once with the host dying last: for last = 1, crew[1
    // - 1] is the host.
    for (const int last : {1, 0}) {
        Crew crew(2);
        crew.landAt("Experimentation");
        strikeDown(crew[1 - last]);
        // Four seconds are longer than the countdown of three, so a countdown started by the first
        // death would show here.
        crew.wait(4);
        EXPECT_FALSE(isHeadingHome(&crew[last])) << "with " << crew[last].nickname << " alive";

        strikeDown(crew[last]);
        float waited = 0;
        // Adds up frame times until both phones show the departure. The limit of 6 s ends the loop
        // if it never comes, and the check on 3 s then fails.
        for (; waited < 6 && !std::ranges::all_of(crew.phones(), isHeadingHome); waited += kFrame)
            crew.frame();
        EXPECT_NEAR(waited, 3, 0.2f) << crew[last].nickname << " died last";
    }
}

TEST(Death, WhoIsLeftOutsideOrJoinsOnAMoonSpectates) {
    Crew crew(2);
    crew.landAt("Experimentation");
    Phone& late = crew.addPhone().join();
    crew.wait(1);
    EXPECT_TRUE(isSpectating(late));
    EXPECT_FALSE(crew[1].bodyOf(late).isActive());

    // Cleo joined on the moon and so counts as dead. Dead players read both kinds of chat, while
    // the living host must not see hers.
    late.tap("chat").fingers.type("boo").tap("Send");
    // Six metres beyond the steps, Bram is out of the ship when the lever is pulled.
    crew[1].placeAt(kFootOfTheSteps + Vec3{0, 0, -6}).tap("chat").fingers.type("hello?").tap("Send");
    crew[0].use("lever");
    crew.waitUntil([&] { return isSpectating(crew[1]); }, 6, "the one left behind to spectate");
    EXPECT_THAT(late.mine<ClientChat>().history(),
                testing::AllOf(HasSubstr(">(DEAD) Cleo: boo"), HasSubstr("hello?")));
    EXPECT_THAT(crew[0].mine<ClientChat>().history(), Not(HasSubstr("boo")));

    crew.waitForScene(scenes::kShip, 15);
    expectAllAliveInSpace(crew);
}

TEST(Death, WhoDiesAsTheShipLeavesOnASlowLinkLeavesNoBody) {
    Crew crew(2);
    crew.landAt("Experimentation");
    crew[1].placeAt({1, 0, -3}).link.delay = 0.3f;
    crew[0].use("lever");
    // Waits for the host alone. With 0.3 s of delay Bram has not yet followed, so his death falls
    // between the two scenes.
    crew.waitUntil([&] { return crew[0].scenes().activeIndex() == scenes::kShip; }, 15, "the host's return");
    strikeDown(crew[1]);
    // Makes sure the death really took hold on Bram's phone; otherwise the check below would prove
    // nothing.
    ASSERT_FALSE(crew[1].mine<PlayerHealth>().IsAlive());
    crew.wait(1);
    expectAllAliveInSpace(crew);
}

TEST(Death, ASpectatorMovesOnWhenTheWatchedPlayerLeaves) {
    Crew crew(2);
    crew.landAt("Experimentation");
    Phone& late = crew.addPhone().join();
    crew.wait(3.5f);
    // Puts Bram in view first, so that his leaving is what forces the change to Ada.
    if (late.text("watched player") != "Bram") late.tap("next player");
    crew[1].leaveGame();
    crew.wait(0.5f);
    EXPECT_EQ(late.text("watched player"), "Ada");
}

TEST(Death, ABodyOutlastsItsCarrierAndGoesWithItsOwner) {
    Crew crew(3);
    crew.landAt("Experimentation");
    strikeDown(crew[1].placeAt(kFootOfTheSteps));
    crew.wait(3);
    // Neither of these is Cleo's to ask for.
    const Ref bram = crew[2].bodyOf(crew[1]).getInParents<Identity>();
    // Asks for Bram's body to be removed, and next for a body of Ada, who is alive. Had either
    // been granted, the count of bodies below would not be one, or the name on it would not be
    // Bram.
    crew[2].the<NetworkChat>().CmdDestroyMyRagdoll(bram);
    crew[2].bodyOf(crew[0]).require<ragdollActivation>().CmdSpawn(
        {}, {}, crew[2].bodyOf(crew[0]).getInParents<Identity>());

    // Cleo leaves with the body in her hands, and it must stay in the world.
    crew[2].placeAt(kFootOfTheSteps + Vec3{2, 0, 0}).pickUp("BODY").leaveGame();
    crew.wait(2);
    ASSERT_EQ(crew[0].findAll<RagdollInit>().size(), 1u);
    EXPECT_EQ(crew[0].the<RagdollInit>().scanMark->Tittle, "Bram");
    crew[1].leaveGame();
    crew.wait(0.5f);
    EXPECT_FALSE(crew[0].find<RagdollInit>());
}

} // namespace
