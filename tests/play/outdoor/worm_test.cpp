/*
 * Tests the sand worm from its choice of a victim to its bite, and what becomes of those around
 * it. The Worm fixture clears the other spawner and shortens the worm's delays, so that a guest
 * who steps onto sand is soon attacked. The host watches from rock and owns the monsters, while
 * the worm's arrival is read from the guest's copy. The SandyMoon test does the same without the
 * fixture, on several moons with one player.
 */
#include "dunes.h"
#include "game/crew/body.h"
#include "game/enemies/circuit_bees.h"
#include "game/enemies/eyeless_dog.h"
#include "game/enemies/outdoor_spawner.h"
#include "game/enemies/sand_worm.h"
#include "game/enemies/spawner.h"

namespace {
using namespace rig;
using namespace game;

struct Worm : Dunes {
    Worm() {
        crew.spawnersRun = true;
        host.the<Spawner>().remove();
        // Equal bounds leave no chance in the delays drawn from now on.
        spawner->minDelay = spawner->maxDelay = 1;
        crew.wait(84); // past the delay that it drew as the ship came down
    }
    bool hasCome() { return guest.find<SandWormBonesRotation>(); }

    Ref<spawnSandWorm> spawner = host.the<spawnSandWorm>();
};

TEST_F(Worm, SparesAPlayerOnRockAndTakesOneOnSandWithAllAroundThem) {
    spawner->maxAtacksAmount = 1;
    host.placeAt(ground(0, -16));
    guest.placeAt(ground(0, -20));
    crew.wait(26);
    // The count goes down with an attack, so a count still at one after 26 s shows that the guest
    // on rock has drawn none.
    ASSERT_EQ(spawner->maxAtacksAmount, 1);

    guest.placeAt(ground(28, -12));
    crew.waitUntil([&] { return hasCome(); }, 13, "the worm");
    // Dog and bees are set down about 2.2 m from the victim, √(2² + 1²), once the worm has come.
    // The bees get no speed, so that they cannot drift out of its reach before the bite.
    spawn<EyelessDog>(content::templates::eyelessDog, ground(30, -11));
    spawn<CircuitBees>(content::templates::circuitBees, ground(30, -13)).navMeshAgent->speed = 0;
    host.lookAt(ground(28, -12) + kUp * 7.0f);
    EXPECT_TRUE(isAlive(guest));
    crew.waitUntil([&] { return !isAlive(guest); }, 2.5f, "the bite");
    for (const char* name : {"worm-1", "worm-2", "worm-3", "worm-4"}) {
        crew.wait(0.6f);
        host.picture(name);
    }
    EXPECT_FALSE(guest.find<EyelessDog>());
    EXPECT_FALSE(guest.find<BeeHive>());
    EXPECT_FALSE(guest.find<RagdollInit>());
    EXPECT_TRUE(isAlive(host));
    crew.waitUntil([&] { return !hasCome(); }, 6, "the worm to go");
    // The one attack allowed has been used, and the spawner is gone with it.
    EXPECT_FALSE(spawner);
}

TEST_F(Worm, LeavesBeesWithoutTheirHiveRagingAbout) {
    auto& bees = spawn<CircuitBees>(content::templates::circuitBees, ground(28, -12));
    NavAgent& wings = *bees.navMeshAgent;
    // The speed is put aside to pin the bees while the worm feeds, and given back below; with none
    // they could not rage about.
    const float speed = std::exchange(wings.speed, 0.0f);
    wings.warp(ground(28, -20));          // out of the worm's reach, while the hive is not
    guest.placeAt(ground(26.5f, -13.2f)); // the worm comes up a step aside of them, beside the hive
    crew.waitUntil([&] { return hasCome(); }, 13, "the worm");
    crew.waitUntil([&] { return !isAlive(guest); }, 2.5f, "the bite");
    crew.waitUntil([&] { return !guest.find<BeeHive>(); }, 1, "the hive to be swallowed");
    ASSERT_TRUE(guest.find<CircuitBees>());

    wings.speed = speed;
    crew.wait(1);
    // Each stretch of three seconds is measured from a fresh start, so bees that rage once and
    // then stall fail the test.
    for (int dash = 0; dash < 4; ++dash) {
        const Vec3 start = bees.position();
        crew.wait(3);
        EXPECT_EQ(guest.the<CircuitBees>().behaviorState, CircuitBees::kFrenzy);
        EXPECT_GT(bees.distanceTo(start), 1) << "dash " << dash;
    }
}

TEST_F(Dunes, TheGroundAroundTheShipIsNoSand) {
    // The steps of 1 between half values are exact in floating point, so both ends are reached: 14
    // by 20 rays. Each starts at y = -1.3 and ends at -4.3, and one that hits nothing passes.
    for (float x = -6.5f; x <= 6.5f; ++x)
        for (float z = -9.5f; z <= 9.5f; ++z) {
            const auto hit = host.shared<Physics>().raycast({{x, -1.3f, z}, kDown}, 3, layers::kSolid);
            ASSERT_FALSE(hit && hit->collider->object().get<SandWormSpawnAreaTag>()) << x << ", " << z;
        }
}

TEST_F(Worm, WhoeverHeedsTheWarningGetsAway) {
    guest.placeAt(ground(28, -12)).lookAt(ground(32, -12));
    crew.waitUntil([&] { return hasCome(); }, 13, "the worm");
    // This is the player's time to react. The steering that follows, 1.4 + 0.6 = 2 s, must then be
    // enough to escape.
    crew.wait(0.5f);
    guest.steer({0, -1}, 1.4f).picture("worm-warning").steer({0, -1}, 0.6f);
    guest.picture("worm-near");
    crew.wait(2);
    EXPECT_TRUE(isAlive(guest));
}

using SandyMoon = testing::TestWithParam<const char*>;

TEST_P(SandyMoon, SendsItsWormUpUnderWhoeverStandsOnSand) {
    Crew crew(1);
    crew.landAt(GetParam());
    Phone& host = crew[0];
    // The indoor spawners go before the spawners are turned on, so the player is not killed by
    // something else.
    for (Spawner* spawner : host.findAll<Spawner>()) spawner->remove();
    crew.spawnersRun = true;
    crew.wait(84); // past the delay that it drew as the ship came down
    // The outdoor monsters come up in the middle of a patch of sand too.
    host.placeAt(host.the<EntitySpawnPoint>().position());
    // The delays keep the moon's own length here, hence the far longer wait than in the fixture's
    // tests.
    crew.waitUntil([&] { return host.find<SandWormBonesRotation>(); }, 84, "the worm");
    crew.waitUntil([&] { return !host.mine<PlayerHealth>().IsAlive(); }, 2.5f, "the bite");
}

INSTANTIATE_TEST_SUITE_P(Moons, SandyMoon, testing::Values("Experimentation", "Assurance", "March"));

} // namespace
