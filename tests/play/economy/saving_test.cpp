/*
 * Checks that a game survives being written to a save slot and read back. The SlotFile tests work
 * on the encoded bytes and on the files GameSaveSystem leaves on disk, without a running crew. The
 * Resuming tests plant a record in the first slot through ResumedCrew, let a hosted game load it,
 * and look at the boards, at the items or at what gets saved next. The last test taps its way
 * through the slot menu. fullRecord is the sample that several of them share, so a changed value
 * there moves their expectations too.
 */
#include "engine/core/files.h"
#include "game/economy/save_game.h"
#include "game/items/item.h"
#include "stage.h"

#include <sys/stat.h>

namespace {
using namespace rig;
using namespace game;
using testing::HasSubstr;

// Gives a value to each field that HasItsMembersInOrderAndKeepsNulls lists. The tables are row by
// row and match the names by index: "Brass gauge" is at (1, 0.2, 2) turned 90 degrees about y,
// "Torch" at (-1, 0.2, -3).
GameData fullRecord() {
    return {.CollectedQuota = 12,
            .TargetQuota = 210,
            .RemainingDays = 1,
            .TargetPlanet = 6,
            .ShopMoney = 77,
            .SaveDate = "01.06.2026  12:00",
            .ItemsPositions = nrbf::Table{2, 3, {1, 0.2f, 2, -1, 0.2f, -3}},
            .ItemsRotations = nrbf::Table{2, 3, {0, 90, 0, 0, 0, 0}},
            .ItemsNames = {{"Brass gauge", "Torch"}},
            .LastConsumableOrder = GameData::Names{"Torch", "Torch"},
            .NonConsumableItemsNames = {{kLights}},
            .NonConsumableItemsHideValue = std::vector<bool>{true},
            .SyncEventsStates = std::vector<bool>{false},
            .BodysSoldIdsInThisQuota = std::vector<int>{1001}};
}

TEST(SlotFile, HasItsMembersInOrderAndKeepsNulls) {
    // An untouched GameData still has to write its unset optional members, as nulls and in their
    // place. The "?" marks those in the string that is built below.
    const auto record = nrbf::read(GameData{}.encode()).value();
    std::string names;
    for (const auto& member : record.members)
        names += member.name + (std::holds_alternative<std::monostate>(member.value) ? "? " : " ");
    EXPECT_EQ(record.className, "GameData");
    EXPECT_EQ(names,
              "CollectedQuota TargetQuota RemainingDays TargetPlanet ShopMoney SaveDate? ItemsPositions? "
              "ItemsRotations? ItemsNames? LastConsumableOrder? NonConsumableItemsNames? "
              "NonConsumableItemsHideValue? SyncEventsStates? BodysSoldIdsInThisQuota? ");
    EXPECT_EQ(GameData::decode(fullRecord().encode()), fullRecord());
    // A well-formed record of another class has to be refused by its class name.
    EXPECT_FALSE(GameData::decode(nrbf::write({.className = "ControllUIData"}, "any")));
}

TEST(SlotFile, CutOffOrWithAByteChangedIsARecordOrNone) {
    const std::string whole = fullRecord().encode();
    // Each shorter prefix, from the empty string to one byte short, must fail to decode. A changed
    // byte may still decode, for example inside a number.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(GameData::decode(whole.substr(0, at))) << at;
        for (const int flip : {0x01, 0x40, 0x7f, 0x80, 0xff}) {
            std::string changed = whole;
            changed[at] = char(changed[at] ^ flip);
            // Where decoding fails, the empty record stands in and the loop has no rows. One sum
            // checks six coordinates, since a NaN or an infinity in either length carries through
            // to it.
            for (const auto& row : GameData::decode(changed).value_or(GameData{}).wholeItemRows())
                EXPECT_TRUE(std::isfinite(length(row.pose.position) + length(row.pose.rotation))) << at;
        }
    }
}

TEST(SlotFile, ADamagedOneIsMovedAsideAndAFailedSaveLeavesTheOldOne) {
    TestRuntime phone;
    // The first slot's file name is spelled out here, so a change in fileNameOf that would orphan
    // existing saves fails this test.
    const std::string path = phone.dataFolder() + "5t9tp658rh24284pp08370";
    writeFile(path, "not a record");
    EXPECT_FALSE(GameSaveSystem::LoadData(phone, firstSlot()));
    GameSaveSystem::SaveData(phone, fullRecord(), firstSlot());
    // Read after the new save, so the unreadable bytes must have outlived both the load and the
    // save.
    EXPECT_EQ(readFile(path + ".damaged"), "not a record");

    // With a directory at the temporary path the save cannot be completed. The previous record
    // stays whole because the slot file is not written directly.
    ASSERT_EQ(mkdir((path + ".new").c_str(), 0700), 0); // in the way of the temporary file
    GameSaveSystem::SaveData(phone, {}, firstSlot());
    EXPECT_EQ(phone.logged.take("the game is not saved"), 1);
    EXPECT_EQ(readFile(path), fullRecord().encode());
}

TEST(Resuming, WhatIsLoadedIsSavedAgainAndACarriedItemIsPutDown) {
    ResumedCrew crew(1, fullRecord());
    Phone& ada = crew[0];
    EXPECT_EQ(ada.the<quota>().takeRate, 66);
    ada.pickUp("Torch").the<SaveLoadGameFile>().SaveGame();

    GameData saved = savedGame(ada), expected = fullRecord();
    const auto rows = saved.wholeItemRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0].pose.position, IsNear({1, 0.2f, 2}, 0.2f));
    EXPECT_LT(angleBetween(rows[0].pose.rotation, euler(0, 90, 0)), 5);
    // The carried torch is saved at floor height below the hand, so the next load finds it lying
    // there.
    EXPECT_THAT(rows[1].pose.position, IsNear(flattened(ada.heldItem()->position()), 0.1f));
    // Poses were compared above with a tolerance, since physics and the hand move them. Putting
    // the expected tables in lets the other fields be compared exactly.
    saved.ItemsPositions = expected.ItemsPositions;
    saved.ItemsRotations = expected.ItemsRotations;
    EXPECT_EQ(saved, expected);
}

TEST(Resuming, AnOddRecordLoadsAsFarAsItMakesSense) {
    GameData odd = fullRecord();
    odd.TargetPlanet = 9;
    odd.RemainingDays = INT_MAX;
    // One good row among four bad ones: "Unknown" and "BODY" yield no item, "Torch" has a NaN
    // position, and "Work lamp" is the fifth name while there are four rows of rotations.
    odd.ItemsNames = {{"Brass gauge", "Unknown", "BODY", "Torch", "Work lamp"}};
    odd.ItemsPositions = nrbf::Table{5, 3, {1, 0.2f, 2, 0, 1, 0, 0, 1, 0, NAN, 0, 0, 0, 1, 0}};
    odd.ItemsRotations = nrbf::Table{4, 3, std::vector<float>(12)};
    // Without the hide values a bought upgrade counts as shown, hence the lights are up at the
    // end.
    odd.NonConsumableItemsHideValue.reset();
    ResumedCrew crew(2, odd);
    Phone& bram = crew[1];
    EXPECT_THAT(board(bram, "status board"), HasSubstr("Destination:\nExperimentation"));
    EXPECT_EQ(board(bram, "days board"), "3 Days");
    ASSERT_EQ(bram.findAll<InventoryItem>().size(), 1u);
    EXPECT_EQ(bram.the<InventoryItem>().itemName, "Brass gauge");
    EXPECT_TRUE(hasLightsUp(bram));
}

// A negative day count means the crew was already lost when it was saved. The old quota of 300 and
// money of 500 must give way to 130 and 60 in the slot.
TEST(Resuming, ACrewThatQuitWhileBeingFiredIsFiredAgain) {
    ResumedCrew crew(1, {.TargetQuota = 300, .RemainingDays = -1, .ShopMoney = 500});
    EXPECT_TRUE(crew[0].shows("You are fired"));
    crew.wait(19);
    EXPECT_EQ(savedGame(crew[0]).TargetQuota, 130);
    EXPECT_EQ(savedGame(crew[0]).ShopMoney, 60);
}

TEST(SlotWidgets, ShowSelectAndClearTheirOwnSlots) {
    Crew crew(0);
    Phone& ada = crew.addPhone({.prepare = [](TestRuntime& phone) {
        // Quotas of 200, 201 and 202 tell the slots apart. The widgets count from 1, so "save slot
        // 3" is index 2 and shows 202.
        for (int slot = 0; slot < 3; ++slot)
            GameSaveSystem::SaveData(phone, {.TargetQuota = 200 + slot, .RemainingDays = 2},
                                     GameSaveSystem::fileNameOf(slot));
    }});
    ada.tap("OK").tap("save slot 3").tap("Clear slot").tap("Cancel");
    EXPECT_TRUE(ada.shows("202"));
    ada.tap("Clear slot").tap("Delete");
    EXPECT_FALSE(ada.shows("202"));
    ada.tap("Clear slot");
    EXPECT_FALSE(ada.shows("Clear this slot?")) << "an empty slot has nothing to clear";
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(GameSaveSystem::LoadData(ada, GameSaveSystem::fileNameOf(slot)).has_value(), slot < 2);
    ada.tap("save slot 2").host().crew.wait(0.2f);
    EXPECT_EQ(board(ada, "quota board"), "'0 / '201");
}

} // namespace
