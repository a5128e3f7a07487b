/*
 * Checks that lamps and torches look the same on all phones and that their charge goes with the
 * item. Light is judged by the Light component in each phone's copy, charge by the holder's
 * battery bar or the item's capacity. That value is the charge remaining as a fraction, so it
 * falls while the light burns and stays with the item through stowing, dropping and changing
 * hands.
 */
#include "engine/render/light.h"
#include "game/items/battery.h"
#include "game/items/item_actions.h"
#include "play/items/stage.h"

namespace rig {
namespace {

// Inactive lights are included in the search because a switched-off one would otherwise not be
// found, leaving nothing to ask.
bool seesItShine(Phone& viewer, const InventoryItem& item) {
    return viewer.copyOf(item).mesh->getInChildren<Light>(Inactive::Include)->isLive();
}

void expectShine(Crew& crew, const InventoryItem& item, bool shines) {
    for (Phone* phone : crew.phones()) EXPECT_EQ(seesItShine(*phone, item), shines) << phone->nickname;
}

// Reads the bar on the player's own screen, so it tells of the item that bar is showing.
float charge(Phone& phone) {
    return phone.mine<BatterySlider>().Battery->value();
}

TEST(Lights, EverybodySeesTheSameSwitchWhoeverHoldsIt) {
    Crew crew(3);
    gather(crew);
    crew[1].link.delay = 0.08f;
    InventoryItem& torch = crew.spawnItem("Torch", kSpot);
    // Covers host to client, the same player twice, and client back to host. Each turn ends with
    // the torch lit, so the drop itself has to put it out.
    for (const int holder : {0, 1, 1, 0}) {
        SCOPED_TRACE(holder);
        crew[holder].pickUp("Torch");
        for (const bool shines : {true, false, true}) {
            crew[holder].useItem();
            crew.wait(0.2f);
            expectShine(crew, torch, shines);
        }
        crew[holder].lookAt(kSpot).drop();
        crew.wait(2);
        expectShine(crew, torch, false);
    }
}

TEST(Lights, ATorchDrainsOnlyWhileLitKeepsItsChargeAndGoesDark) {
    Crew crew(2);
    gather(crew);
    InventoryItem& torch = crew.spawnItem("Torch", kSpot);
    // A full charge of 1 thus lasts 150 s. The 2.6 s below use about 0.017 and leave about 0.033,
    // within the margin around 0.03.
    torch.electricItem->capacity = 0.05f; // 7.5 s
    crew[1].pickUp("Torch").useItem();
    crew.wait(2.6f);
    crew[1].select(2);
    expectShine(crew, torch, false);
    const float left = charge(crew[1]);
    EXPECT_NEAR(left, 0.03f, 0.003f);

    crew.wait(2);
    crew[1].select(1).drop();
    crew.wait(2);
    // Compared exactly: neither the time in the slot nor the time on the floor may cost any
    // charge.
    EXPECT_EQ(charge(crew[0].pickUp("Torch")), left);

    crew[0].useItem();
    expectShine(crew, torch, true);
    // What is left lasts under 5 s, so the torch has gone out by itself, and someone who joins
    // afterwards must see it dark too.
    crew.wait(5);
    crew.addPhone().join();
    crew.wait(0.5f);
    expectShine(crew, torch, false);

    // The torch was never switched off, only emptied, so the recharge alone makes it shine again.
    crew[0].makeWith<ActionRechargeBattery>().StartAction();
    crew.wait(0.3f);
    expectShine(crew, torch, true);
    EXPECT_GT(charge(crew[0]), 0.99f);
}

TEST(Lights, ALateJoinerSeesHeldHiddenAndWornItems) {
    Crew crew(2);
    gather(crew);
    Phone& bram = crew[1];
    InventoryItem& hidden = give(bram, "Torch");
    InventoryItem& lamp = give(bram, "Work lamp");
    bram.useItem();
    // Taking the horn in hand leaves the lit lamp worn on the chest, whereas the unlit torch is
    // simply hidden.
    InventoryItem& held = give(bram, "Signal horn");
    InventoryItem& heavy = give(crew[0], "Cable drum");

    Phone& late = crew.addPhone().join();
    crew.wait(1);
    for (Phone* phone : crew.phones()) {
        SCOPED_TRACE(phone->nickname);
        EXPECT_TRUE(seesInHand(*phone, bram, held) && seesInHand(*phone, crew[0], heavy));
        EXPECT_FALSE(phone->copyOf(hidden).mesh->isActive());
        EXPECT_EQ(phone->copyOf(lamp).mesh->parent(), phone->bodyOf(bram).descendant("worn on chest"));
        EXPECT_FALSE(phone->copyOf(held).ItemColider->isLive());
    }
    expectShine(crew, lamp, true);
    late.placeAt({-0.8f, 0, 2.8f});
    bram.lookAt({0, 1.5f, 4}).picture("lamp-worn-own");
    late.lookAt(bram.position()).picture("lamp-worn");

    // There is one battery bar: the torch takes it from the lamp.
    bram.select(1);
    for (Phone* phone : crew.phones())
        EXPECT_FALSE(phone->copyOf(lamp).mesh->isActive() || phone->copyOf(lamp).LocalIsActive);
    // The torch was never lit and is still exactly full; the lamp has burned, so its bar must come
    // back lower.
    EXPECT_EQ(charge(bram), 1);
    EXPECT_LT(charge(bram.select(2)), 1);
}

TEST(Lights, DroppingEverythingKeepsTheChargeAndClearsTheHud) {
    Crew crew(2);
    gather(crew);
    Phone& bram = crew[1];
    give(bram, "Work lamp");
    bram.useItem();
    give(bram, "Strongbox");
    // Read just before everything is dropped, with no time passing in between, so the host's
    // figure can be compared exactly.
    const float left = charge(bram);
    ASSERT_LT(left, 1);

    bram.makeWith<ActionDropAllItems>().StartAction();
    crew.wait(2);
    EXPECT_EQ(bram.text("weight"), "0 kg");
    EXPECT_FALSE(findWidget(bram, "battery") || findWidget(bram, "hands full") || findWidget(bram, "drop"));
    const auto items = crew[0].findAll<InventoryItem>();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->electricItem->capacity.get(), left);
    // Resting height differs from item to item, so each is measured against its own offset.
    for (const InventoryItem* item : items) EXPECT_NEAR(item->position().y, item->restingOffset().y, 0.05f);
}

} // namespace
} // namespace rig
