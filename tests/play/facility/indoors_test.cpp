/*
 * Plays what players meet in and around the facility: doors, fire exits, stairs, loot, mines,
 * turrets and a mimic. The Indoors fixture launches two phones and strips random traps from the
 * host's generator while the ship is still in flight, so a test meets just the traps it spawns.
 * Most tests then land, place the players in the entry hall and spawn one object on the host,
 * which the network hands to the guest. Actions are usually taken by bram, the guest, and checked
 * on ada's phone or on both.
 */
#include "content/rooms/doors.h"
#include "content/rooms/facility.h"
#include "content/rooms/rooms.h"
#include "content/rooms/traps.h"
#include "engine/physics/physics.h"
#include "game/common/markers.h"
#include "game/items/item.h"
#include "game/items/scanner.h"
#include "game/player/player_health.h"
#include "game/sync/late_join.h"
#include "game/world/fire_exits.h"
#include "game/world/mine.h"
#include "game/world/turret.h"
#include "rig/crew.h"
#include "rig/intruder.h"

#include <map>

namespace {
using namespace rig;
using namespace content;

// The facility lies far below the moon's surface, so half its depth separates the two whatever the
// terrain does.
bool isIndoors(Phone& phone) {
    return phone.position().y < kFacilityOrigin.y / 2;
}

float healthOf(Phone& phone) {
    return phone.the<PlayerHealth>().healthPoints;
}

/// Two players on their way down to a moon whose facility has no traps of its own.
struct Indoors : testing::Test {
    // Must stay above ada and bram: members are initialised in the order they are declared, and
    // the references need a crew that exists.
    Crew crew{2};
    Phone &ada = crew[0], &bram = crew[1];

    Indoors() {
        crew.launch();
        // Has to happen before generation starts. It is the host's generator that places things,
        // so changing ada's is enough.
        generator().traps.clear();
        generator().mimic = {};
    }

    FacilityGenerator& generator() { return ada.the<FacilityGenerator>(); }

    // The guest's generator may finish after the landing, and a test that searched bram's world
    // earlier could find rooms missing.
    void land() {
        crew.waitForLanding();
        crew.waitUntil([&] { return bram.the<FacilityGenerator>().GenerationDone(); }, 10, "the facility");
    }

    /// Both stand in the entry hall, at places counted from its middle.
    void enter(Vec3 adaAt, Vec3 bramAt) {
        land();
        ada.placeAt(kFacilityOrigin + adaAt);
        bram.placeAt(kFacilityOrigin + bramAt);
    }

    void spawn(Template recipe, Vec3 place, float yaw = 0) {
        // Instantiated in the host's world and then spawned over the network, so the place is
        // counted from the facility's origin. The short wait lets the object reach bram's phone.
        ada.network().spawn(ada.world().instantiate(recipe, {kFacilityOrigin + place, euler(0, yaw, 0)}));
        crew.wait(0.1f);
    }

    /// Puts the player on the doorstep of an outdoor door.
    Phone& approach(Phone& phone, const Object& door) { return phone.placeAt(door.toWorld({0, 0, -1.8f})); }
};

TEST_F(Indoors, TheMainDoorLeadsToTheEntryHallAndBack) {
    land();
    const Object& entrance = bram.the<DungeonEntrenceTag>().object();
    approach(bram, entrance).use("main entrance");
    crew.wait(0.5f);
    // Looks at the host's copy of bram's body, so the teleport must have been sent on and not just
    // happened on his own phone.
    EXPECT_LT(distance(ada.bodyOf(bram).position(), kFacilityOrigin), 4);
    bram.picture("entry hall on arrival").lookAt("main exit").picture("main exit").use("main exit");
    crew.wait(1);
    EXPECT_LT(distance(ada.bodyOf(bram).position(), entrance.position()), 2.5f);
}

// The hold bar fills by the clock, so that the hold is no longer at a slow frame.
TEST_F(Indoors, TheMainDoorOpensToAHoldOfAFewTenthsOfASecond) {
    land();
    const Object& entrance = bram.the<DungeonEntrenceTag>().object();
    approach(bram, entrance).lookAt("main entrance");
    // The door must be noticed as the thing in view before the press, or the hold would not count
    // for it.
    crew.wait(0.25f);
    bram.fingers.hold("use", 0.2f);
    crew.wait(0.5f);
    EXPECT_FALSE(isIndoors(bram)) << "a short press is not a hold";
    bram.fingers.hold("use", 0.4f);
    crew.wait(0.5f);
    EXPECT_TRUE(isIndoors(bram));

    // On a phone that draws ten frames a second.
    bram.use("main exit");
    crew.wait(0.5f);
    ASSERT_FALSE(isIndoors(bram));
    bram.lookAt("main entrance");
    crew.wait(0.25f);
    bram.fingers.press("use");
    // Four frames of a tenth of a second add up to the same 0.4 seconds that sufficed above.
    // Progress counted per frame would fall short here.
    for (int frame = 0; frame < 4; ++frame) bram.tick(0.1f);
    bram.fingers.lift();
    crew.wait(0.5f);
    EXPECT_TRUE(isIndoors(bram));
}

TEST_F(Indoors, LootThatIsCarriedOutTravelsAndTheRestStays) {
    land();
    // Taken before anybody moves, while ada still stands in the landed ship. One unit down is the
    // cabin floor.
    const Vec3 cabin = ada.position() + kDown;
    const Object& entrance = ada.the<DungeonEntrenceTag>().object();
    std::vector<InventoryItem*> loot = ada.findAll<InventoryItem>();
    // Two pieces are carried out, so at least a third is needed to show that the rest stays
    // behind.
    ASSERT_GT(loot.size(), 2u);
    std::vector<std::string> taken;
    for (Phone* phone : crew.phones()) {
        // The number of names taken so far picks the next piece: 0 for the first phone, 1 for the
        // second.
        const InventoryItem& find = *loot[taken.size()];
        approach(*phone, entrance).use("main entrance");
        crew.wait(0.5f);
        phone->exploreTo(find.position(), 1.2f);
        phone->lookAt(find.position()).picture("loot found by " + phone->nickname).pickUp(find.itemName);
        taken.push_back(find.itemName);
        phone->exploreTo(kFacilityOrigin, 1);
        phone->use("main exit");
        crew.wait(0.5f);
        phone->placeAt(cabin + kForward * float(taken.size() - 1));
    }
    crew.wait(0.6f);
    // Bram's piece travels lying on the cabin floor while ada's stays in her hands, which covers
    // both ways of bringing loot along.
    bram.drop();
    crew.leave();

    for (Phone* phone : crew.phones()) {
        std::vector<std::string> kept;
        for (const InventoryItem* item : phone->findAll<InventoryItem>()) kept.push_back(item->itemName);
        // The comparison ignores order, since the phones may list their items differently, but a
        // lost or doubled piece fails it.
        EXPECT_THAT(kept, testing::UnorderedElementsAreArray(taken));
        EXPECT_FALSE(phone->find<Room>());
    }
}

TEST_F(Indoors, ThePlayerCanTakeTheStairsAndDiesInTheShaft) {
    land();
    // Far from the entry hall, so the two spawned rooms do not run into the generated ones.
    constexpr Vec3 kStairs{0, 40, 0}, kShaft{400, 0, 0};
    spawn(templates::stairsUp, kStairs);
    bram.placeAt(kFacilityOrigin + kStairs);
    // The bends give the way round in x and z without the stairs' height. The climb must come from
    // the steps themselves and is measured below.
    for (const Vec3& bend :
         {Vec3(0, 0, -3.2f), {-3.2f, 0, -3.2f}, {-3.2f, 0, 3.2f}, {3.2f, 0, 3.2f}, {3.2f, 0, 0}, {}})
        bram.walkTo(kFacilityOrigin + bend);
    // A player's position is one unit above the feet, so the feet must have risen by exactly one
    // grid level.
    EXPECT_NEAR(bram.position().y - 1, kFacilityOrigin.y + kStairs.y + GenerationConstants::GRID_HEIGHT,
                0.1f);

    spawn(templates::shaft, kShaft);
    bram.placeAt(kFacilityOrigin + kShaft)
        .lookAt(kFacilityOrigin + kShaft + Vec3(3, -2, 0))
        .picture("down the shaft");
    bram.steer({0, 1}, 0.6f);
    crew.waitUntil([&] { return !bram.the<PlayerHealth>().IsAlive(); }, 3, "the end of the fall");
}

TEST_F(Indoors, AFireExitLeadsBothWays) {
    land();
    const auto& outside = bram.the<FireExitOutside>();
    approach(bram, outside.object()).lookAt("fire door").picture("fire exit outdoors").use("fire door");
    crew.wait(0.5f);
    EXPECT_THAT(bram.position(), IsNear(bram.the<FireExitInside>().target->position(), 0.2f));
    // Steps back before using the door again, to be clear of it for the picture.
    bram.lookAt("fire door").steer({0, -1}, 0.5f).picture("fire exit indoors").use("fire door");
    crew.wait(0.5f);
    EXPECT_THAT(bram.position(), IsNear(outside.targetToTP->position(), 0.2f));
}

TEST_F(Indoors, AFireExitThatIsUsedEarlyWaitsForTheFacility) {
    ASSERT_FALSE(generator().GenerationDone());
    // Called directly, because the ship is still in flight and nobody can walk to the door. The
    // use is remembered and carried out once the facility is there.
    bram.the<FireExitOutside>().UseDoor();
    EXPECT_FALSE(isIndoors(bram));
    land();
    EXPECT_TRUE(isIndoors(bram));
}

TEST_F(Indoors, AFireExitWithoutADeadEndRattlesAndMovesNobody) {
    const Ref outside = bram.the<FireExitOutside>();
    Object& hostsCopy = ada.the<FireExitOutside>().object();
    hostsCopy.setActive(false); // the generator passes it over
    land();
    // Switched on again after generation, so the host's door can take the request but has no
    // partner inside.
    hostsCopy.setActive(true);
    const Vec3 before = approach(bram, outside->object()).walkTo("fire door").position();
    bram.use("fire door");
    // Checked right after the use, as the rattle may be over once the second has passed.
    EXPECT_TRUE(outside->lockedEvent->object().getInChildren<SoundSource>()->isPlaying());
    crew.wait(1);
    EXPECT_THAT(bram.position(), IsNear(before, 0.1f));
}

/// Whether each opening is walled up, each room lit and each door open, by place.
std::map<std::string, bool> layoutOn(Phone& phone) {
    // Keys are built from a kind and a rounded place, so two phones compare equal whatever order
    // or identity their objects have.
    std::map<std::string, bool> layout;
    const auto note = [&](std::string_view what, Vec3 place, bool state) {
        layout[fmt::format("{} {} {} {}", what, std::lround(place.x), std::lround(place.y),
                           std::lround(place.z))] = state;
    };
    // A point three units in front of the block stands for it, which keeps apart openings of one
    // cell that face different ways.
    for (const GridPoint* cell : phone.findAll<GridPoint>())
        for (const RoomPlacementData& opening : cell->RoomPlacements)
            note("wall", opening.DoorBlock->toWorld(kForward * 3.0f), opening.DoorBlock->isActive());
    for (const Room* room : phone.findAll<Room>())
        note("light", room->position(), room->LightCones->isActive());
    // Inactive doors are included because otherwise a missing one would leave no entry instead of
    // a false one.
    for (const DungeonDoorTag* door : phone.findAll<DungeonDoorTag>(Inactive::Include)) {
        note("door", door->position(), door->object().isActive());
        // The value is always true here. What matters is the place of the leaf's tip, which moves
        // with the swing and so tells an open leaf from a shut one.
        note("leaf", door->object().parent()->descendant("left leaf")->toWorld(kRight), true);
    }
    return layout;
}

TEST_F(Indoors, ADoorOpensAwayFromEitherSideAndALateJoinerFindsTheSameWallsAndDoors) {
    enter({0, 0, -2}, {0, 0, 2});
    // The recipe holds its door half a cell from its own middle, so this offset puts the door at z
    // 0, between ada and bram.
    spawn(templates::door, {0, 0, -GenerationConstants::GRID_SIZE / 2});
    const auto swingSeenBy = [](Phone& phone) {
        // The z of the leaf's right side tells the swing: about 0 is shut, near 1 is open towards
        // bram's side and near -1 towards ada's.
        return phone.findAll<DungeonDoorSyncOnConnect>().back()->object().descendant("left leaf")->right().z;
    };
    ada.lookAt(kFacilityOrigin + kUp * 1.5f).picture("door shut").steer({0, 1}, 1);
    // One second of walking forward from z -2 would have carried her past the door, had it been
    // open.
    EXPECT_LT(ada.position().z, 0);

    ada.use("shut door");
    crew.wait(0.8f);
    EXPECT_GT(swingSeenBy(bram), 0.9f);
    bram.lookAt(kFacilityOrigin + kUp * 1.5f).picture("door open");
    bram.walkTo(kFacilityOrigin + Vec3(0, 0, 1.2f)).lookAt(kFacilityOrigin + Vec3(1, 1.5f, 0.5f));
    crew.wait(0.25f);
    bram.tap("use");
    crew.wait(0.8f);
    EXPECT_NEAR(swingSeenBy(ada), 0, 0.01f);
    bram.use("shut door");
    crew.wait(0.8f);
    EXPECT_LT(swingSeenBy(ada), -0.9f);

    // Switched off so that the late joiner has a changed light to learn about, besides the opened
    // door.
    generator().entryRoom->TurnOffLight();
    Phone& cleo = crew.addPhone().join();
    crew.wait(1);
    EXPECT_EQ(layoutOn(bram), layoutOn(ada));
    EXPECT_EQ(layoutOn(cleo), layoutOn(ada));
}

TEST_F(Indoors, AMimicKillsWhoUsesIt) {
    enter({1.5f, 0, 1.5f}, {0, 0, 1.5f});
    spawn(templates::mimic, {0, 0, -0.2f});
    ada.lookAt("fire door").picture("mimic");
    bram.use("fire door");
    ada.picture("mimic bites");
    crew.wait(0.5f);
    EXPECT_FALSE(bram.the<PlayerHealth>().IsAlive());
    EXPECT_TRUE(ada.the<PlayerHealth>().IsAlive());
}

TEST_F(Indoors, AMineGoesOffOnSteppingOff) {
    enter({-2.8f, 0, -2.6f}, {1, 0, -2});
    const Vec3 place{1, 0, 1};
    spawn(templates::mine, place);
    // One unit to the left of the mine, so at x 0, close enough to be thrown by the blast.
    const InventoryItem& gauge = crew.spawnItem("Brass gauge", kFacilityOrigin + place - kRight);
    bram.lookAt(kFacilityOrigin + place).picture("mine").walkTo(kFacilityOrigin + place);
    ada.lookAt(kFacilityOrigin + place + kUp);
    crew.wait(2);
    // Standing on it for two seconds does no harm, since the trigger is the step off.
    EXPECT_EQ(healthOf(bram), 100);

    bram.steer({0, 1}, 0.45f);
    ada.picture("mine blast");
    EXPECT_FALSE(bram.the<PlayerHealth>().IsAlive());
    // Ada is at (-2.8, -2.6) and the mine at (1, 1), a little over five units apart and beyond the
    // blast's reach.
    EXPECT_EQ(healthOf(ada), 100);
    for (Phone* phone : crew.phones()) {
        EXPECT_FALSE(phone->find<MineTrigger>());
        // Exactly one blast per phone: the player who stepped off must not get a second when the
        // network reports it back.
        EXPECT_EQ(std::ranges::count(phone->world().roots(), templates::mineBlast.name, &Object::name), 1);
    }
    crew.wait(1);
    // The mine was to the right of the gauge, so the blast must push it to the left, and it has to
    // come to rest on the floor.
    EXPECT_LT(gauge.position().x, -0.3f);
    EXPECT_NEAR(gauge.position().y, kFacilityOrigin.y, 0.3f);
}

TEST_F(Indoors, AMineTakesNoWordForItsBlastFromAnotherThanWhoSteppedOff) {
    enter({-2.8f, 0, -2.6f}, {1, 0, -2});
    spawn(templates::mine, {1, 0, 1});
    // A phone that claims somebody else stepped off would keep the blast from that player's screen.
    Intruder intruder(crew);
    Writer forged = ada.the<MineTrigger>().members().front()->header();
    // The message names bram as the one who stepped off, though it comes from another connection.
    // The mine must still be there afterwards on both phones.
    forged.write(bram.network().localPlayer()->id());
    intruder.sendMessage(forged.bytes);
    crew.wait(1);
    for (Phone* phone : crew.phones()) EXPECT_TRUE(phone->find<MineTrigger>());
    EXPECT_EQ(healthOf(bram), 100);
}

TEST_F(Indoors, AScanWarnsOfTheTrapsInSight) {
    enter({2, 0, -3}, {0, 0, -3});
    spawn(templates::mine, {-1, 0, 0});
    spawn(templates::turret, {1.5f, 0, 1}, 180); // looking away from the players
    bram.lookAt(kFacilityOrigin + Vec3(0, 0.5f, 0)).tap("scan");
    crew.wait(0.7f);
    bram.picture("scan traps");
    std::vector<std::string> titles;
    for (const ItemsStatUI* label : bram.findAll<ItemsStatUI>()) titles.push_back(label->titleTMP->text);
    EXPECT_THAT(titles, testing::UnorderedElementsAre("Landmine", "Turret"));
    // Traps get a label but add nothing to the loot's total.
    EXPECT_EQ(bram.text("total"), "total: 0'");
}

TEST_F(Indoors, ATurretHitsInItsConeAndNotThroughAWall) {
    enter({2, 0, -3}, {0, 0, 2.5f});
    Object& wall = ada.world().create("wall");
    // Built in the host's world alone, since the host decides what the turret can see. At z 1 it
    // stands between the gun at z -2 and bram at z 2.5.
    wall.add<BoxCollider>(Vec3(3, 3, 0.2f), kFacilityOrigin + Vec3(0, 1.5f, 1));
    spawn(templates::turret, {0, 0, -2});
    bram.lookAt("gun").picture("turret");
    ada.lookAt("gun");
    crew.wait(7);
    EXPECT_EQ(healthOf(bram), 100);

    wall.destroy();
    crew.waitUntil([&] { return bram.the<TurretBehavior>().gun->descendant("alarmed")->isActive(); }, 7,
                   "the warning");
    // The alarm leaves more than a second to get out of the cone before the first shot.
    crew.wait(1.2f);
    EXPECT_EQ(healthOf(bram), 100);
    crew.waitUntil([&] { return healthOf(bram) < 100; }, 1, "the first volley");
    // A volley takes 50 of the 100 points, so the second one kills, while ada, beside and behind
    // the gun, is never hit.
    EXPECT_EQ(healthOf(bram), 50);
    crew.wait(0.08f);
    ada.picture("turret fires");
    crew.wait(0.5f);
    EXPECT_FALSE(bram.the<PlayerHealth>().IsAlive());
    EXPECT_EQ(healthOf(ada), 100);
}

// A turret in sight of the entry hall's door killed players as they arrived, before they saw it.
TEST_F(Indoors, ATurretWakesOnlyForWhoComesNear) {
    land();
    const Vec3 range = kFacilityOrigin + Vec3(300, 0, 0);
    // The range is 300 units from the facility, where there is nothing to stand on, so both worlds
    // get a floor. Its middle is 0.1 below and it is 0.2 thick, which puts the top at 0.
    for (Phone* phone : crew.phones())
        phone->world().create("floor").add<BoxCollider>(Vec3(4, 0.2f, 30), range + Vec3(0, -0.1f, 10));
    spawn(templates::turret, {300, 0, 0});
    bram.placeAt(range + Vec3(0, 0, 13)).lookAt("gun");
    crew.wait(8);
    EXPECT_EQ(healthOf(bram), 100);

    // Thirteen units away the gun slept for eight seconds. Seven units must wake it, so its range
    // lies between the two.
    bram.walkTo(range + Vec3(0, 0, 7));
    crew.waitUntil([&] { return bram.the<TurretBehavior>().gun->descendant("alarmed")->isActive(); }, 7,
                   "the warning");
}

} // namespace
