/*
 * Plays several simulated phones together to check that picking up, carrying, dropping and
 * destroying items leaves them agreed on who has what. A test keeps one reference to an item and
 * reaches a phone's own counterpart through copyOf, which is how differences between phones come
 * to light. Player 0 is the host; the others act over links whose delay a test can lengthen. An
 * action shows elsewhere only after its messages have travelled, so the waits between acting and
 * checking have to outlast the delays that were set.
 */
#include "game/common/noise.h"
#include "game/items/hands.h"
#include "game/items/registry.h"
#include "play/items/stage.h"

namespace rig {
namespace {

// Call this only after a wait long enough for the item to settle: the copies are compared by
// position, and one that is still falling may be further than 0.03 from the reference.
void expectLyingFree(Crew& crew, const InventoryItem& item) {
    for (Phone* phone : crew.phones()) {
        const InventoryItem& copy = phone->copyOf(item);
        EXPECT_FALSE(copy.carrying || copy.holder()) << phone->nickname;
        EXPECT_TRUE(copy.ItemColider->isLive() && copy.mesh->isActive()) << phone->nickname;
        // A held item's mesh hangs in the carrier's hand, so after a drop it must be back under
        // the item's own object.
        EXPECT_EQ(copy.mesh->parent(), &copy.object()) << phone->nickname;
        EXPECT_THAT(copy.mesh->position(), IsNear(item.position(), 0.03f)) << phone->nickname;
    }
}

// The aiming and the half second come first, so that the key presses can all be made before one
// shared frame. The closing check comes two frames later, which means a player must hold the item
// on their own phone at once, whatever the host decides later. A failing ASSERT here leaves this
// helper only; the calling test goes on.
void grabTogether(Crew& crew, const InventoryItem& item, std::initializer_list<int> players) {
    for (const int i : players) crew[i].lookAt(item.position());
    crew.wait(0.5f);
    for (const int i : players) crew[i].shared<Input>().press(Key::E);
    crew.frame();
    for (const int i : players) crew[i].shared<Input>().release(Key::E);
    crew.frame();
    for (const int i : players) ASSERT_TRUE(crew[i].heldItem());
}

// Looking down at something small on the floor, the aim need not be right on it; but a near miss is no
// more than that.
TEST(Carrying, ASmallItemOnTheFloorIsTakenWithTheAimJustBesideIt) {
    Crew crew(2);
    Phone& bram = crew[1].placeAt({0, 0, -1.4f});
    const InventoryItem& gauge = crew.spawnItem("Brass gauge", {0, 0, 0});
    crew.wait(1);
    const InventoryItem& seen = bram.copyOf(gauge);
    // Half the collider's extent along the item's own axes, which is why the offsets below are
    // turned by the item's rotation before they are added to its position.
    const Vec3 half = seen.ItemColider->object().require<BoxCollider>().size() / 2.0f;
    const auto promptWhenLookingAt = [&](Vec3 offset) {
        bram.lookAt(seen.position() + seen.object().rotation() * offset);
        crew.wait(0.3f);
        return bram.shows("Brass gauge");
    };
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        // The dot product picks the half extent that belongs to this side, and abs keeps it
        // positive for the negative directions. With a half extent of 0.1 the two aims lie 0.135
        // and 0.35 from the middle.
        const float across = glm::dot(abs(side), half);
        EXPECT_TRUE(promptWhenLookingAt(side * (across + 0.035f))) << side.x << " " << side.z;
        EXPECT_FALSE(promptWhenLookingAt(side * (across + 0.25f))) << side.x << " " << side.z;
    }
}

TEST(Carrying, OfTwoWhoGrabInOneFrameOneHoldsItOnEveryPhone) {
    for (const char* name : {"Brass gauge", "Strongbox", "Torch"})
        for (const bool loserDropsAtOnce : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, dropped: {}", name, loserDropsAtOnce));
            Crew crew(3);
            gather(crew);
            Phone &winner = crew[1], &loser = crew[2];
            // Both press in the same frame, but this link is four times as quick, so the winner's
            // request is the first to reach the host.
            winner.link.delay = 0.05f;
            loser.link.delay = 0.2f;
            InventoryItem& item = crew.spawnItem(name, kSpot);
            grabTogether(crew, item, {1, 2});
            if (loserDropsAtOnce) {
                crew.wait(0.3f); // before the answer is back
                loser.tap("drop");
            }
            // Long enough for the slow link to carry the request out and the answer back, after
            // which the loser's early grab must have been undone.
            crew.wait(1.5f);

            EXPECT_TRUE(winner.heldItem());
            // Taking the item back must also clear what the grab put on the loser's screen, and
            // the weight below has to return to zero.
            EXPECT_FALSE(loser.heldItem() || findWidget(loser, "drop") || findWidget(loser, "hands full") ||
                         findWidget(loser, "battery"));
            EXPECT_EQ(loser.text("weight"), "0 kg");
            for (Phone* phone : crew.phones()) {
                EXPECT_TRUE(seesInHand(*phone, winner, item)) << phone->nickname;
                EXPECT_TRUE(phone->copyOf(item).carrying.get()) << phone->nickname;
            }
            // A drop by the winner still has to work after the loser's refused grab, and after the
            // loser's own drop in the second variant.
            winner.drop();
            crew.wait(3);
            expectLyingFree(crew, item);
        }
}

TEST(Carrying, AHeavyItemBlocksTheSlotsAndSlowsItsCarrier) {
    Crew crew(1);
    Phone& ada = crew[0];
    // Starts at z = -3 and walks forward for one second, so adding 3 to the final z gives the
    // distance covered.
    const auto stride = [&] {
        ada.placeAt({0, 0, -3}).lookAt({0, 1.7f, 5});
        return ada.steer({0, 1}, 1).position().z + 3;
    };
    const float unladen = stride();
    InventoryItem& box = give(ada, "Strongbox");
    // The box weighs 32 kg, and the carrier should keep 1 - 32/80 = 0.6 of the unladen stride,
    // give or take 0.05.
    EXPECT_NEAR(stride() / unladen, 1 - 32.0f / 80, 0.05f);
    EXPECT_EQ(ada.text("weight"), "32 kg");
    EXPECT_TRUE(ada.shows("[HANDS FULL]"));

    // Choosing another slot must not put a heavy item away: the box stays in hand, and the rocket
    // cannot be taken into an empty slot either.
    EXPECT_EQ(ada.select(2).heldItem(), &box);
    crew.spawnItem("Tin rocket", kSpot);
    EXPECT_THROW(ada.pickUp("Tin rocket"), std::runtime_error);

    // The same pick-up that threw a moment ago succeeds once the box is down, and the weight shown
    // falls from 32 to 1 kg.
    ada.lookAt({0, 1.7f, -20}).drop().pickUp("Tin rocket");
    EXPECT_FALSE(ada.shows("[HANDS FULL]"));
    EXPECT_EQ(ada.text("weight"), "1 kg");
}

TEST(Carrying, FourSlotsFillAndOnlyTheSelectedItemShows) {
    Crew crew(2);
    gather(crew);
    Phone& bram = crew[1];
    std::vector<InventoryItem*> items;
    for (const char* name : {"Brass gauge", "Valve wheel", "Hand bell", "Glass triode"})
        items.push_back(&give(bram, name));
    EXPECT_EQ(bram.text("weight"), "8.5 kg");
    crew.spawnItem("Tape reel", kSpot);
    EXPECT_THROW(bram.pickUp("Tape reel"), std::runtime_error);

    bram.fingers.strike(Key::Digit3).strike(Key::Digit1); // too close together: the second does not count
    crew.wait(0.5f);
    // Slot 3 is index 2, the hand bell. The other three must be hidden on both phones, not just on
    // the carrier's.
    for (Phone* phone : crew.phones())
        for (InventoryItem* item : items)
            EXPECT_EQ(seesInHand(*phone, bram, *item), item == items[2]) << item->itemName;
    bram.picture("full-slots");

    int noises = 0;
    // The count is taken on the host's sound system although the client rings the bell, so the use
    // has to arrive there, and exactly once.
    crew[0].shared<SoundDetectionSystem>().OnSoundDetected.connect(*items[2], [&](Vec3, float) { ++noises; });
    bram.useItem();
    EXPECT_EQ(noises, 1);

    // Dropping the bell frees a slot, so the reel that was refused above now fits. The total goes
    // from 8.5 to 8 kg because the reel is half a kilo lighter than the bell.
    bram.fingers.strike(Key::G);
    EXPECT_EQ(bram.pickUp("Tape reel").text("weight"), "8 kg");
    // The listener holds a reference to the local noises, which is destroyed before the crew is.
    // Clearing it keeps a late sound from writing to a dead variable.
    crew[0].shared<SoundDetectionSystem>().OnSoundDetected.clear();
}

TEST(Carrying, AnItemDroppedAtAWallStaysOnThisSideOfIt) {
    // Facing the wall, and looking along it with the right hand in it.
    for (const Vec3& view : {Vec3{9, 1.7f, -4.9f}, Vec3{2.58f, 1.7f, -20}})
        for (const int player : {0, 1}) {
            // Run once with the host as carrier and once with the client. Standing at x = 2.55
            // leaves only 0.45 to the limit of 3, so the held item can already reach past it when
            // it is let go.
            Crew crew(2);
            gather(crew);
            InventoryItem& item = give(crew[player], "Pipe wrench");
            crew[player].placeAt({2.55f, 0, -4.9f}).lookAt(view);
            crew.wait(0.5f);
            crew[player].drop();
            crew.wait(3);
            EXPECT_LT(item.position().x, 3);
            EXPECT_GT(item.position().z, -6);
            // Accepts any height from 0 to 1: the item has neither sunk through the floor nor
            // stayed up in the air.
            EXPECT_NEAR(item.position().y, 0.5f, 0.5f);
            expectLyingFree(crew, item);
        }
}

TEST(Carrying, ADropClattersOnEveryPhoneAndThenSendsNothing) {
    Crew crew(2);
    gather(crew);
    // Counts the bytes the client receives over two seconds. The same span is measured before and
    // after the drop, so that the two figures can be compared.
    const auto traffic = [&] {
        const std::size_t before = crew[1].link.bytesReceived;
        crew.wait(2);
        return crew[1].link.bytesReceived - before;
    };
    // Lets the messages from gathering die down, or they would raise the quiet figure and hide
    // traffic caused by the item.
    crew.wait(2);
    const std::size_t quiet = traffic();

    InventoryItem& item = give(crew[1], "Enamel kettle");
    crew[1].drop();
    for (Phone* phone : crew.phones()) {
        // The sound source belongs to that phone's own copy, so each phone has to play the clatter
        // itself.
        const SoundSource& source = *phone->copyOf(item).object().require<PlaySoundOnCollision>().audioSource;
        crew.waitUntil([&] { return source.isPlaying(); }, 1, "the clatter");
    }
    // The item must have come to rest before traffic is measured again, since a moving one may
    // still be sending its position.
    crew.wait(4);
    EXPECT_LE(traffic(), quiet + 16); // a heartbeat may fall into one span and not the other
    expectLyingFree(crew, item);
}

TEST(Carrying, WhatALeaverHadFallsWhereTheyStood) {
    Crew crew(3);
    gather(crew);
    give(crew[1], "Brass gauge");
    give(crew[1], "Radar screen");
    crew[1].placeAt({0, 0, -5.5f}).lookAt({0, 1.7f, -20}); // the hands are through the door
    crew.wait(0.5f);
    crew[1].leaveGame();
    crew.wait(3);
    for (const int i : {0, 2}) {
        // Inactive objects are included so that an item left hidden, as it was in the leaver's
        // slot, is still counted.
        const auto items = crew[i].findAll<InventoryItem>(Inactive::Include);
        ASSERT_EQ(items.size(), 2u);
        for (const InventoryItem* item : items) EXPECT_GT(item->position().z, -6);
    }
    // Being on the floor is not enough: pickUp throws when it fails, so both items must also be
    // free for someone else to take.
    crew[2].pickUp("Brass gauge").pickUp("Radar screen");
}

// Random actions from four players over unequal links, followed by a check that the phones left
// agree. The fixed seeds let a failing run be repeated.
TEST(Carrying, NoRunOfPickUpsDropsAndLeaversLosesOrDoublesAnItem) {
    const std::vector<std::string> names{"Brass gauge", "Cable drum", "Torch", "Work lamp"};
    for (const int seed : {1, 2, 3, 53}) {
        SCOPED_TRACE(seed);
        Crew crew(4);
        gather(crew);
        // Delays of 0.04, 0.08 and 0.12 make requests overlap, so a player often acts on a state
        // the host has already changed.
        for (int i = 1; i < 4; ++i) crew[i].link.delay = 0.04f * float(i);
        for (const std::string& name : names) crew.spawnItem(name, kSpot);
        crew.wait(0.5f);

        // Straight at the inventory: fingers could not be this quick.
        Random dice(seed);
        std::vector<Phone*> present = crew.phones();
        for (int turn = 1; turn <= 400; ++turn) {
            Phone& phone = *dice.pick(present);
            auto& inventory = phone.mine<Inventory>();
            auto items = phone.findAll<InventoryItem>();
            switch (dice.integer(0, 5)) {
            case 0: inventory.DropItemFromSlot(); break;
            case 1: inventory.SelectSlot(dice.pick(inventory.Slots)); break;
            case 2: inventory.UseActiveItem(); break;
            // Any roll from 3 up lands here, which makes picking up the commonest action. Only an
            // item whose collider is live on this player's own phone is tried; by the time the
            // request arrives, someone else may have it.
            default:
                if (InventoryItem* item = dice.pick(items); item->ItemColider->isLive())
                    inventory.PickUpItem(*item);
            }
            // True at turns 170 and 340, so two players leave in the course of the run, the last
            // in the list first, with whatever they are holding then.
            if (turn % 170 == 0) {
                present.back()->network().stop();
                present.pop_back();
            }
            crew.frame();
        }
        crew.wait(2);

        const auto items = crew[0].findAll<InventoryItem>(Inactive::Include);
        ASSERT_EQ(items.size(), names.size());
        for (const InventoryItem* item : items) {
            SCOPED_TRACE(item->itemName);
            int slots = 0;
            for (Phone* phone : present) {
                // A slot counts if it contains that phone's copy of the item. The sum over the
                // remaining players must be 1 for a held item and 0 for a free one; 2 would mean
                // it was doubled.
                for (const Ref<InventorySlot>& slot : phone->mine<Inventory>().Slots)
                    slots += slot->ContainedItem == &phone->copyOf(*item);
                const InventoryItem& copy = phone->copyOf(*item);
                // The mesh must hang under the holder's body when held, or under the item itself
                // when free. Network ids are compared because the objects differ from phone to
                // phone.
                EXPECT_EQ(copy.mesh->root().require<Identity>().id(),
                          item->holder() ? item->holder()->require<Identity>().id() : item->netId());
                EXPECT_EQ(copy.mesh->isActive(), item->mesh->isActive());
                EXPECT_EQ(copy.ItemColider->isLive(), !item->holder());
                EXPECT_EQ(copy.LocalIsActive, item->isActive.get());
            }
            EXPECT_EQ(slots, item->holder() ? 1 : 0);
        }
    }
}

TEST(Carrying, AnItemThatIsDestroyedFreesTheHands) {
    Crew crew(2);
    gather(crew);
    give(crew[1], "Torch").object().keepAcrossLoads();
    give(crew[1], "Bilge pump").object().keepAcrossLoads();
    // Kept as a Ref, which can still be asked after the calls below whether its object exists.
    // This item is not marked to be kept across loads, and neither call may destroy it.
    const Ref leftBehind = crew.spawnItem("Tin rocket", {0, 0, 40});
    auto& registry = crew[0].the<AllSpawnableItems>();

    // With false the pump goes and the torch in slot 1 stays, leaving 1 kg; the call with true
    // takes the torch as well.
    registry.CmdDestroyAllInventoryItems(false);
    crew.wait(0.3f);
    EXPECT_EQ(crew[1].text("weight"), "1 kg");
    EXPECT_TRUE(crew[1].select(1).heldItem());

    registry.CmdDestroyAllInventoryItems(true);
    crew.wait(0.3f);
    EXPECT_EQ(crew[1].text("weight"), "0 kg");
    EXPECT_FALSE(findWidget(crew[1], "battery") || findWidget(crew[1], "use item"));
    EXPECT_TRUE(leftBehind);
}

TEST(Carrying, CommandsThatNameNoItemDoNothing) {
    Crew crew(2);
    gather(crew);
    Phone& bram = crew[1];
    bram.link.delay = 0.2f;
    auto& registry = bram.the<AllSpawnableItems>();
    // An empty reference, the player's own body and the registry's own object: none is an item, so
    // none may be destroyed or dropped.
    for (const Ref<Object>& thing : {Ref<Object>(), Ref(bram.body().root()), Ref(registry.object().root())}) {
        registry.CmdDestroyItem(thing);
        registry.CmdDropItem(thing, {});
    }

    // Everything about this one reaches the host after it is gone.
    InventoryItem& torch = crew.spawnItem("Torch", kSpot);
    crew.wait(0.5f);
    auto& inventory = bram.mine<Inventory>();
    // The destroy command is sent first and the rest follow without a frame in between, so they
    // reach the host naming an item that no longer exists.
    registry.CmdDestroyItem(bram.copyOf(torch).object());
    inventory.PickUpItem(bram.copyOf(torch));
    inventory.UseActiveItem();
    registry.CmdDropItem(bram.copyOf(torch).object(), {});
    inventory.DropItemFromSlot();
    crew.wait(1);

    for (Phone* phone : crew.phones()) {
        // Both players must still be in the game with a working registry, which would not hold if
        // a command had destroyed one of the objects named above.
        EXPECT_TRUE(phone->isInGame() && AllSpawnableItems::instance(*phone));
        EXPECT_TRUE(phone->findAll<InventoryItem>(Inactive::Include).empty());
    }
}

TEST(Carrying, NobodyHidesWhatIsInAnotherPlayersHands) {
    Crew crew(3);
    gather(crew);
    const InventoryItem& torch = give(crew[0], "Torch");
    crew.wait(0.5f);
    Phone& bram = crew[1];
    // This is Bram's copy of Ada's body. He asks for the torch to be hidden under his own id while
    // it is in her hands, and the request must change nothing on any phone.
    auto& adasHands = *bram.bodyOf(crew[0]).root().getInChildren<IKHandsTargetsManager>(Inactive::Include);
    adasHands.CmdChangeHideStatus(bram.copyOf(torch).object(), true, bram.network().localPlayer()->id());
    crew.wait(0.5f);
    for (Phone* phone : crew.phones()) EXPECT_TRUE(seesInHand(*phone, crew[0], torch)) << phone->nickname;
}

} // namespace
} // namespace rig
