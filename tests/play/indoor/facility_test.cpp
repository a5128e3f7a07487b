/*
 * Lets monsters loose in the generated facility and checks how they get about, how they are
 * cleared away and how many a day brings. The monsters are spawned on the hosting side and mostly
 * judged by what Bram's phone, a client, finds in its own world. Players who would disturb a
 * monster are sent outside first, and the spawners stay off until a test asks for them.
 */
#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/enemies/coil_head.h"
#include "game/enemies/jester.h"
#include "game/enemies/snare_flea.h"
#include "stage.h"

namespace {
using namespace rig;

TEST_F(Haunt, AMonsterTakesTheStairsAndWaitsAtEachDoorUntilItHasOpenedIt) {
    const auto shutDoors = [&] { return bram.findAll<DungeonDoorTag>(); };
    const std::size_t doors = shutDoors().size();
    sendOutside(bram);
    const Jester& jester = spawn<Jester>(templates::jester);
    bool changedFloor = false;
    crew.waitUntil(
        [&] {
            // Throwing from the condition ends the wait at once, with the real reason instead of a
            // timeout.
            for (const DungeonDoorTag* door : shutDoors())
                if (jester.distanceTo(door->position()) < 0.5f)
                    throw std::runtime_error("it walked through a door");
            // Once true it stays true, so the jester may come back to the first floor before the
            // second door opens.
            changedFloor |= std::abs(jester.position().y - kFacilityOrigin.y) > 5;
            // Adding 2 on the left avoids subtracting from an unsigned count, which would wrap if
            // there were fewer than two doors. With 7 doors shut at the start, this holds once 5
            // are left.
            return changedFloor && shutDoors().size() + 2 <= doors;
        },
        120, "another floor and two open doors");
}

TEST_F(Haunt, ASweepWithNowhereToGoWaits) {
    sendOutside(bram);
    // Without room placements no cell gives the sweep a goal, and the jester should stand still.
    for (GridPoint* cell : ada.findAll<GridPoint>()) cell->RoomPlacements.clear();
    EXPECT_LT(wayCovered(spawn<Jester>(templates::jester), 2), 0.01f);
}

TEST_F(Haunt, ATakeOffInTheMiddleOfItAllLeavesNothingBehind) {
    const auto& flea = spawn<SnareFlea>(templates::snareFlea);
    crew.waitUntil([&] { return flea.agroTrigger->isActive(); }, 20, "the nest");
    // Keeps Bram alive through the attack, so that the scene changes while the flea is still busy
    // with him.
    bram.the<PlayerHealth>().UndamageAble = true;
    for (const Template& monster :
         {templates::jester, templates::coilHead, templates::blob, templates::bunkerSpider})
        spawn<EnemyBase>(monster);
    bram.placeAt(flea.position());
    expectState(&SnareFlea::networkAnimator, "attack", 1);
    ada.network().changeScene(Constants::SpaceVoidSceneName);
    crew.waitForScene(scenes::kShip, 5);
    crew.wait(2);
    EXPECT_FALSE(bram.find<EnemyBase>());
}

struct Spawning : Haunt {
    /// Returns the monsters of the facility as a client sees them.
    std::vector<FacilityEnemyBase*> passTheDay() {
        crew.spawnersRun = true;
        crew.frame();
        bram.the<PlayerHealth>().UndamageAble = true;
        // Runs through the hours in one go without waiting for the clock; the end hour itself is
        // left out. The short wait afterwards lets the spawned monsters reach Bram's phone.
        for (int hour = DayCycle::START_HOUR; hour < DayCycle::END_HOUR; ++hour)
            ada.the<DayCycle>().OnHourChanged(hour);
        crew.wait(0.1f);
        return bram.findAll<FacilityEnemyBase>();
    }
};

TEST_F(Spawning, ADayBringsAFewMonstersIntoTheFacility) {
    const auto monsters = passTheDay();
    EXPECT_GE(monsters.size(), 1u);
    EXPECT_LE(monsters.size(), 2u);
    for (const auto* monster : monsters) EXPECT_NEAR(monster->position().y, kFacilityOrigin.y, 12);
}

TEST_F(Spawning, ARoomNamedAfterAMonsterGetsThatOneAlone) {
    // Has to be stored before passTheDay switches the spawners on. One monster in all and a coil
    // head among them means that nothing else came.
    ada.stored().setText(Constants::RoomNamePlayerPrefsKey, "Coil Head");
    EXPECT_EQ(passTheDay().size(), 1u);
    EXPECT_TRUE(bram.find<CoilHead>());
}

} // namespace
