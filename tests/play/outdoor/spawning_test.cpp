/*
 * Drives the outdoor spawner through the hours of a day and checks what comes, when, and how much
 * power it adds. Each test sets up its tables or stored room name and then calls strike, which
 * moves the clock to an hour and waits for the spawns. Counts go through outdoorMonsters, on the
 * host or on the guest to see that the spawns arrive there too. The last test carries four
 * monsters through a take-off, with the guest in the giant's hand.
 */
#include "dunes.h"
#include "game/common/constants.h"
#include "game/enemies/circuit_bees.h"
#include "game/enemies/eyeless_dog.h"
#include "game/enemies/giant.h"
#include "game/enemies/locust_swarm.h"
#include "game/enemies/outdoor_spawner.h"
#include "game/world/day_cycle.h"
#include "game/world/ship_visit.h"

namespace {
using namespace rig;
using namespace game;

// Monsters below y = -400 are dropped, which leaves those up on the surface.
std::vector<EnemyBase*> outdoorMonsters(Phone& phone) {
    auto all = phone.findAll<EnemyBase>();
    std::erase_if(all, [](const EnemyBase* monster) { return monster->position().y < -400; });
    return all;
}

/// The most that one hour's spawn can add: a row, twice where it comes in groups.
int mostAddedAtOnce(const OutDoorSpawner& spawner) {
    // A row of power 3 that comes in groups counts as 3 * 2 = 6, and so outweighs a lone monster
    // of power 5.
    int most = 0;
    for (const SpawnTable* table : {&spawner.dayTime, &spawner.nightTime})
        for (const EntitySpawnInfo& row : *table)
            most = std::max(most, row.PowerLevel * (row.SpawnInGroups ? 2 : 1));
    return most;
}

/// Returns when that hour's spawns have come.
void strike(Crew& crew, int hour) {
    crew.spawnersRun = true;
    crew.frame();
    auto& day = crew[0].the<DayCycle>();
    // The clock counts 60 to the hour from START_HOUR, so two hours after the start is 120.
    day.tik = 60 * (hour - DayCycle::START_HOUR);
    crew.wait(6.2f);
}

using WholeDay = testing::TestWithParam<const char*>;

TEST_P(WholeDay, SpawnsByTheHourWithinTheBudget) {
    Crew crew(1);
    crew.landAt(GetParam());
    Phone& host = crew[0];
    auto& spawner = host.the<OutDoorSpawner>();
    const auto hunters = [&] { return host.findAll<Giant>().size() + host.findAll<EyelessDog>().size(); };
    // A spawn begins only under the budget, and may take it past by what it adds.
    const int mostAtOnce = mostAddedAtOnce(spawner);
    // The last spawn can begin one below the target. With a target of 10 and at most 6 added at
    // once, that gives 9 + 6 = 15.
    const int ceiling = spawner.targetPowerLevel - 1 + mostAtOnce;
    for (int hour = 9; hour < DayCycle::END_HOUR; ++hour) {
        SCOPED_TRACE(hour);
        const int powerBefore = spawner.currentPowerLevel();
        const std::size_t before = outdoorMonsters(host).size();
        strike(crew, hour);
        // Odd hours may spawn by chance. From dayTimeEndHour until 19 the even ones may as well,
        // as a hunter can then be guaranteed; the check at 19 relies on that.
        const bool mayBeGuaranteed = hour >= spawner.dayTimeEndHour && hour < 20;
        const bool maySpawn = (hour % 2 || mayBeGuaranteed) && powerBefore < spawner.targetPowerLevel;
        EXPECT_LE(outdoorMonsters(host).size(), before + (maySpawn ? 2 : 0));
        EXPECT_LE(spawner.currentPowerLevel(), maySpawn ? powerBefore + mostAtOnce : powerBefore);
        EXPECT_LE(spawner.currentPowerLevel(), ceiling);
        if (hour < spawner.dayTimeEndHour) {
            EXPECT_EQ(hunters(), 0u);
        }
        if (hour == 19) {
            EXPECT_GT(hunters(), 0u);
        }
    }
    for (const EnemyBase* monster : outdoorMonsters(host)) EXPECT_TRUE(monster->navMeshAgent->isOnSurface());
}

INSTANTIATE_TEST_SUITE_P(Moons, WholeDay, testing::Values("Experimentation", "Assurance", "March"));

using Spawning = Dunes;

TEST_F(Spawning, ARoomNamedAfterAMonsterGetsThatAloneAtNine) {
    host.stored().setText(Constants::RoomNamePlayerPrefsKey, "Eyeless Dog");
    for (const int hour : {9, 11, 16, 17, 18, 19}) {
        strike(crew, hour);
        ASSERT_EQ(outdoorMonsters(guest).size(), 1u) << hour;
    }
    EXPECT_TRUE(guest.find<EyelessDog>());
}

TEST_F(Spawning, AGroupPassesTheBudgetTogetherButNotItsRowsLimit) {
    auto& spawner = host.the<OutDoorSpawner>();
    // One group of two is let in at nine, as the power of 0 is under the target of 1, and the
    // budget is then used up, so eleven adds nothing. Destroying both frees the budget, but the
    // row's limit of 3 still counts them, which leaves one for thirteen.
    spawner.dayTime = {{content::templates::locustSwarm, true, 3, 1, 100}};
    spawner.dayTimeSpawnChance = {{0, 1}};
    spawner.spawnInGroupChance = 1;
    spawner.targetPowerLevel = 1;
    strike(crew, 9);
    strike(crew, 11);
    EXPECT_EQ(outdoorMonsters(guest).size(), 2u);
    for (EnemyBase* swarm : outdoorMonsters(host)) host.network().destroy(swarm->object());
    strike(crew, 13);
    EXPECT_EQ(outdoorMonsters(guest).size(), 1u);
}

TEST_F(Spawning, MonstersStayOnTheGroundThroughATakeOffThatCatchesTheGiantEating) {
    using namespace content::templates;
    auto& spawner = host.the<OutDoorSpawner>();
    spawner.dayTimeSpawnChance = {{0, 1}};
    for (int hour = 9; const Template& monster : {circuitBees, locustSwarm, eyelessDog, giant}) {
        spawner.dayTime = {{monster, false, 1, 1, 100}};
        // The hours come out as 9, 11, 13 and 15, and the table holds a single row each time, so
        // each strike can bring just its own monster.
        strike(crew, std::exchange(hour, hour + 2));
    }
    // strike leaves the spawners on. They are stopped here so that the count of four holds through
    // the rest of the test.
    crew.spawnersRun = false;
    crew.wait(10);
    guest.placeAt(host.the<Giant>().position());
    crew.waitUntil([&] { return Giant::IsEatingPlayer(guest); }, 5, "the catch");

    host.the<ShipVisit>().RequestTakeOff();
    crew.wait(0.5f);
    // The map itself sinks during the climb, so heights are taken from it: a monster at -18 on a
    // map at -20 is still 2 above it.
    const auto heightsOnMap = [](Phone& phone) {
        std::vector<float> heights;
        for (const EnemyBase* monster : outdoorMonsters(phone))
            heights.push_back(monster->position().y - phone.the<mapTag>().position().y);
        return heights;
    };
    const std::vector<float> before = heightsOnMap(host);
    ASSERT_EQ(before.size(), 4u);
    crew.waitUntil([&] { return host.the<mapTag>().position().y < -15; }, 6, "the climb");
    EXPECT_THAT(heightsOnMap(host), testing::Pointwise(testing::FloatNear(0.5f), before));
    // The guest gets the wider tolerance, because its copies follow what the host sends.
    EXPECT_THAT(heightsOnMap(guest), testing::Pointwise(testing::FloatNear(1.5f), before));

    crew.waitForScene(scenes::kShip, 10);
    crew.wait(3);
    EXPECT_FALSE(Giant::IsEatingPlayer(guest));
    EXPECT_TRUE(isAlive(guest));
    EXPECT_THAT(guest.body().up(), IsNear(kUp));
}

} // namespace
