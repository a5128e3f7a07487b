/*
 * Plays a giant's hunt across two phones: the stare, the chase, the meal, and what cuts a meal
 * short. The host spawns the giant and gives its position and speed, while its animation is read
 * from the guest's copy, so the tests also depend on that state crossing the network. The
 * GiantHunt tests start from a giant that stands idle and faces the guest, and those about the
 * meal go on through waitUntilHeld.
 */
#include "dunes.h"
#include "game/crew/body.h"
#include "game/enemies/giant.h"
#include "game/player/controller.h"

namespace {
using namespace rig;
using namespace game;

struct GiantHunt : Dunes {
    /// It has just woken, and faces the guest.
    GiantHunt() {
        giant = spawn<Giant>(content::templates::giant, ground(36, 6), 200);
        guest.placeAt(ground(28, -18)).lookAt(giant->position() + kUp * 4.0f);
        crew.waitUntil([&] { return shown() == "idle"; }, 11, "the stare");
    }
    std::string shown() { return guest.the<Giant>().networkAnimator->CurrentAnimation(); }
    void waitUntilHeld() {
        // Each phone has its own answer to IsEatingPlayer. The guest's turns true at the catch,
        // and the wait after it lets the lift get under way before a test looks or interferes.
        crew.waitUntil([&] { return Giant::IsEatingPlayer(guest); }, 10, "the catch");
        crew.wait(2.2f);
    }
    void expectFree() {
        EXPECT_FALSE(Giant::IsEatingPlayer(guest));
        EXPECT_TRUE(guest.mine<FP_Controller>().isEnabled());
        EXPECT_THAT(guest.body().up(), IsNear(kUp));
    }

    Ref<Giant> giant;
};

TEST_F(GiantHunt, StaresThenChasesThenEats) {
    const Vec3 start = giant->position();
    crew.wait(1.2f);
    EXPECT_LT(giant->distanceTo(start), 0.5f);
    guest.picture("giant-stare");
    crew.waitUntil([&] { return giant->distanceTo(guest.position()) < 14; }, 4, "the chase");
    EXPECT_EQ(shown(), "chasePlayer");
    guest.picture("giant-chase");

    waitUntilHeld();
    // The guest's body is measured on the host, so the lift has to show on the other phone and not
    // just on the victim's.
    EXPECT_GT(host.bodyOf(guest).position().y, giant->position().y + 5);
    EXPECT_FALSE(Giant::IsEatingPlayer(host));
    guest.picture("giant-held");
    host.placeAt(ground(16, -12)).lookAt(giant->position() + kUp * 5.0f).picture("giant-eating");
    crew.waitUntil([&] { return guest.position().y < giant->position().y + 5.3f; }, 2, "the fire door");
    guest.picture("giant-fire");
    crew.waitUntil([&] { return !isAlive(guest); }, 2, "the fire");
    crew.wait(1.5f);
    EXPECT_FALSE(guest.find<RagdollInit>()) << "nothing is left";
    EXPECT_FALSE(Giant::IsEatingPlayer(guest));
    EXPECT_NE(shown(), "killPlayer");
}

TEST_F(Dunes, TheGiantSpotsWhoeverStandsAFewStepsInFrontOfIt) {
    // Any nearer, and its reach takes them as soon as it has risen.
    for (const float gap : {3.4f, 3.8f}) {
        const Giant& giant = spawn<Giant>(content::templates::giant, ground(36, 6));
        guest.placeAt(ground(36, 6 + gap)).lookAt(giant.position() + kUp * 4.0f);
        const auto& woken = guest.the<Giant>();
        crew.waitUntil([&] { return woken.networkAnimator->CurrentAnimation() == "chasePlayer"; }, 11,
                       fmt::format("the chase from {} m", gap));
        guest.picture(fmt::format("giant-close-{}", gap));
        // This giant goes before the next gap is tried, since the guest looks its copy up by type
        // alone and must get the new one.
        host.network().destroy(giant.object());
        crew.wait(0.5f);
    }
}

TEST_F(GiantHunt, LosesInterestInWhoeverIsOutOfSight) {
    crew.waitUntil([&] { return shown() == "chasePlayer"; }, 3, "the chase");
    guest.placeAt({1, 0, 2});
    crew.wait(3.5f);
    // The chase outlasts the loss of sight by over 3.5 s, but has ended by 3.5 + 1.2 = 4.7 s.
    EXPECT_EQ(giant->navMeshAgent->speed, giant->runningSpeed);
    crew.wait(1.2f);
    EXPECT_EQ(giant->navMeshAgent->speed, giant->walkingSpeed);
}

TEST_F(GiantHunt, APlayerWhoIsFetchedFromTheHandLives) {
    waitUntilHeld();
    Giant::IsEatingPlayer(guest) = false;
    guest.placeAt({1, 0, 2});
    crew.wait(4);
    expectFree();
    EXPECT_TRUE(isAlive(guest));
    // The guest was put √5, about 2.24 m, from the origin, so staying within 3 m shows that
    // nothing pulled them back to the sand.
    EXPECT_LT(length(flattened(guest.position())), 3);
}

TEST_F(GiantHunt, LetsGoWhenItIsDestroyed) {
    waitUntilHeld();
    host.network().destroy(giant->object());
    crew.wait(0.2f);
    expectFree();
}

TEST_F(GiantHunt, WalksOnWhenItsVictimLeavesTheGame) {
    waitUntilHeld();
    guest.network().stop();
    crew.wait(0.5f);
    EXPECT_FALSE(Giant::IsEatingPlayer(guest));
    const Vec3 start = giant->position();
    crew.waitUntil([&] { return giant->distanceTo(start) > 5; }, 8, "the patrol");
}

} // namespace
