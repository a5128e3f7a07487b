/*
 * Checks how the circuit bees guard, chase, rage and settle according to where their hive is, and
 * how the locusts scatter from footsteps. The host spawns the swarms, the guest provokes them, and
 * the states waited for are read from the guest's copy. Both the hive and its carrier can be sent
 * aboard, leave the game or fly off with the ship, and the tests follow the bees through each.
 */
#include "dunes.h"
#include "engine/scene/input.h"
#include "game/enemies/circuit_bees.h"
#include "game/enemies/locust_swarm.h"
#include "game/items/item.h"
#include "play/economy/stage.h"

namespace {
using namespace rig;
using namespace game;

struct Bees : Dunes {
    Bees() { bees = spawn<CircuitBees>(content::templates::circuitBees, ground(20, -8)); }
    void waitForState(int state, float seconds) {
        crew.waitUntil([&] { return guest.the<CircuitBees>().behaviorState == state; }, seconds,
                       fmt::format("the state {}", state));
    }
    void stealHive() {
        // Without this the stings could kill the guest in the middle of a test that needs them to
        // carry the hive.
        guest.mine<PlayerHealth>().UndamageAble = true;
        guest.placeAt(ground(27, -8)).pickUp("Hive");
    }

    Ref<CircuitBees> bees;
};

TEST_F(Bees, GuardTheHiveAndStingAndTurnHome) {
    const Vec3 home = bees->position();
    // That is 6.3 m from the bees at x = 20, far enough that three seconds of standing there must
    // leave them idle.
    guest.placeAt(ground(26.3f, -8)).lookAt(home);
    crew.wait(3);
    ASSERT_EQ(bees->behaviorState, CircuitBees::kIdle);
    guest.picture("bees-rest").walkTo(home, 5);
    waitForState(CircuitBees::kChase, 1);
    crew.waitUntil([&] { return host.the<CircuitBees>().zapLight->isActive(); }, 3, "the flash on the host");
    guest.picture("bees-sting");
    EXPECT_LT(guest.mine<PlayerHealth>().healthPoints, 100);

    guest.placeAt(ground(44, -8));
    waitForState(CircuitBees::kIdle, 8);
    EXPECT_LT(bees->distanceTo(home), 0.5f);
    EXPECT_TRUE(isAlive(guest));
}

TEST_F(Bees, ChaseTheCarrierAndRageWithoutTheHiveAndSettleOnItAgain) {
    stealHive();
    guest.walkTo(ground(46, -8)).picture("hive-carried");
    EXPECT_EQ(bees->behaviorState, CircuitBees::kChase);
    EXPECT_LT(bees->distanceTo(guest.position()), 4);

    // Jumping to the ship takes the carrier out of reach with the hive in hand, which turns the
    // chase into a frenzy.
    guest.placeAt({1, 0, 2});
    waitForState(CircuitBees::kFrenzy, 3);
    // The spot is worked out from where the raging bees are now, about 14 m to their side, and the
    // guest leaves at once so that the hive lies there alone.
    guest.placeAt(ground(bees->position().x + 1, bees->position().z + 14)).drop().placeAt({1, 0, 2});
    waitForState(CircuitBees::kIdle, 20);
    EXPECT_LT(bees->distanceTo(bees->hive->position()), 1);
    guest.placeAt(ground(bees->position().x - 2.5f, bees->position().z))
        .lookAt(bees->position())
        .picture("hive");
}

TEST_F(Bees, AdoptTheHiveThatALeaverDropsAndRageWhenItIsGoneForGood) {
    stealHive();
    // The reference is kept to tell the two hives apart: it goes empty once the stolen one is
    // gone, while bees->hive must point to the one that takes its place.
    const Ref<Object> stolen = bees->hive;
    guest.network().stop();
    crew.waitUntil([&] { return !stolen && bees->behaviorState == CircuitBees::kIdle; }, 20, "the new hive");

    // By now this is the replacement, and nothing follows it, so the bees have to rage and cover
    // ground.
    host.network().destroy(*bees->hive.get());
    const Vec3 start = bees->position();
    crew.wait(2);
    EXPECT_EQ(bees->behaviorState, CircuitBees::kFrenzy);
    EXPECT_GT(bees->distanceTo(start), 3);
}

TEST_F(Bees, StayBehindWhenTheHiveLeavesWithTheShipToBeSold) {
    stealHive();
    guest.placeAt({1, 0, 2}).drop();
    crew.leave();
    // The hive was dropped aboard and travels on as an item, while the bees stay with the moon.
    EXPECT_FALSE(guest.find<CircuitBees>());
    EXPECT_TRUE(guest.find<BeeHive>());

    crew.landAt(kCompany);
    guest.pickUp("Hive")
        .walkTo(kPorch)
        .walkTo(kFootOfSteps)
        .walkTo(kBeforeCounter)
        .use("counter")
        .use("bell");
    crew.waitUntil([&] { return guest.shows("Receipt"); }, 11, "the payout");
    crew.waitUntil([&] { return !guest.find<BeeHive>(); }, 3, "the hive to be taken away");
}

using Locusts = Dunes;

TEST_F(Locusts, ScatterAtStepsAndGatherElsewhere) {
    auto& swarm = spawn<RoamingLocust>(content::templates::locustSwarm, ground(30, -8));
    // With no speed the swarm stays where it is warped, 9 m in front of the guest, so the
    // footsteps are what sets it off.
    swarm.navMeshAgent->speed = 0;
    swarm.navMeshAgent->warp(ground(30, -8));
    const Vec3 start = swarm.position();
    ParticleSystem& seen = *guest.the<RoamingLocust>().bugsParticleSystem;
    guest.placeAt(ground(21, -8)).lookAt(start + kUp * 2.0f);
    crew.wait(4);
    guest.picture("locusts-rest");
    EXPECT_TRUE(seen.emitting);

    guest.shared<Input>().press(Key::W);
    const auto scatters = [&] {
        seen.advance();
        return !seen.emitting;
    };
    crew.waitUntil(scatters, 2, "the scattering");
    crew.wait(0.4f);
    guest.picture("locusts-scatter").placeAt({1, 0, 2});
    crew.wait(2);
    // Height is left out, so rising alone does not count as scattering.
    EXPECT_GT(distance(flattened(seen.position()), flattened(start)), 10);
    crew.waitUntil([&] { return seen.emitting; }, 6, "the gathering");
}

} // namespace
