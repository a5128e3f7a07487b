/*
 * Plays the shovel, boombox, jetpack and ladder through their whole use, and above all through
 * whatever can cut that use short. A flight switches the walking controller off and a climb raises
 * its slope limit from 50 to 90, so many tests end in expectOnFoot() to see both restored and the
 * carried load counted. The fixtures build on each other: Moon lands the crew and can raise a
 * wall, LadderAtWall leans a ladder on it, and MidUse breaks off a use in the ways its parameters
 * name.
 */
#include "game/items/boom_box.h"
#include "game/items/jetpack.h"
#include "game/items/ladder_item.h"
#include "game/items/shovel.h"
#include "stage.h"

namespace {
using namespace rig;
using namespace game;

/// Landed at the company building.
struct Pier : testing::Test {
    Pier() { crew.landAt(kCompany); }

    Crew crew{2};
    Phone &ada = crew[0], &bram = crew[1];
};

struct Moon : testing::Test {
    Moon() { crew.landAt("Assurance"); }

    Vec3 ground(float x, float z) { return groundAt(ada, x, z); }
    /// Sets the stage: a tall wall across the x axis, on every phone.
    void raiseWall(float x, float height) {
        // The box is 1 thick and centred half a unit further on, so its near face stands exactly
        // at x. It is centred at ground level and twice as high as asked, so half of it is buried
        // and the top is at the given height.
        const Vec3 middle = ground(x, 0) + kRight * 0.5f;
        for (Phone* phone : crew.phones()) {
            Object& wall = phone->world().create("wall");
            wall.setPosition(middle);
            wall.add<BoxCollider>(Vec3{1, 2 * height, 60});
        }
    }

    Crew crew{2};
    Phone &ada = crew[0], &bram = crew[1];
};

TEST_F(Pier, EveryToolIsBoughtDeliveredAndSeenInHand) {
    const std::vector<std::string> tools{"Shovel", "Boombox", "Ladder", "Jetpack"};
    buy(bram, tools);
    crew.waitUntil([&] { return toolsOn(bram).size() == tools.size(); }, 30, "the delivery");
    // Lets the delivered tools come to rest, because each one's position is read once and Bram is
    // then put beside it.
    crew.wait(6);
    for (const std::string& name : tools) {
        const Vec3 at = bram.object(name).position();
        bram.placeAt({at.x, -1.5f, at.z - 1.2f}).pickUp(name).placeAt({0, -1.5f, -16}).lookAt({0, 0, -30});
        ada.placeAt({-1.3f, -1.5f, -18}).lookAt(bram.position() + kUp * 0.3f).picture("held-other-" + name);
        bram.picture("held-own-" + name);
        EXPECT_TRUE(seesInHand(ada, bram, *bram.heldItem())) << name;
    }
}

TEST(Shovel, HoldsAtTheTopAndHurtsWhoeverItComesDownOn) {
    Crew crew(2);
    crew.landAt("Assurance");
    gather(crew);
    give(crew[1], "Shovel");
    // The guest strikes first and then the host, so the blow is tried from both sides of the
    // network.
    for (const int holder : {1, 0}) {
        Phone &striker = crew[holder], &victim = crew[1 - holder];
        // Parks the victim out of the way first. From the second round on, they would otherwise
        // still be standing on the spot the striker is about to take.
        victim.placeAt({0, 0, 4});
        striker.placeAt({0, 0, 0}).lookAt({0, 1.5f, 5});
        victim.placeAt({0, 0, 1.7f}).lookAt({0, 1.6f, 0});
        striker.fingers.press("use item");
        crew.wait(1.5f);
        striker.picture("shovel-raised-own");
        victim.picture("shovel-raised");
        EXPECT_EQ(healthOf(victim), 100);
        striker.fingers.lift();
        crew.waitUntil([&] { return healthOf(victim) < 100; }, 0.5f, "the blow");
        striker.picture("shovel-blow-own");
        victim.picture("shovel-blow");
        crew.wait(1);
        EXPECT_EQ(healthOf(victim), 70);
        // A blow costs 30. In the second round the striker is the victim of the first, and so
        // already stands at 70.
        EXPECT_EQ(healthOf(striker), holder == 1 ? 100 : 70);

        const auto& blow = victim.the<shovelTrigger>();
        EXPECT_EQ(blow.audioSource->clip, blow.hit) << "whoever has swung it before must hear it too";
        // Turned to face away from the victim, the swing meets nobody, and the victim's phone must
        // change to the sound of a miss. That leaves a stale clip behind for the next round to
        // replace.
        striker.lookAt({0, 1.9f, -5}).useItem().crew.wait(1);
        EXPECT_EQ(blow.audioSource->clip, blow.miss);

        // Dropped in mid-swing, it hurts nobody and is ready for the next hand.
        striker.lookAt({0, 1.5f, 5}).fingers.press("use item");
        crew.wait(0.5f);
        // The drop comes before the finger lifts, so it is the drop that ends the swing and not a
        // release.
        striker.drop().fingers.lift();
        crew.wait(1.5f);
        EXPECT_EQ(healthOf(victim), 70);
        expectOnFoot(striker);
        // Hands the shovel over for the next round, in which the victim is the striker; it is
        // given out only once, before the loop.
        victim.pickUp("Shovel");
    }
}

TEST(Boombox, CyclesItsSongsAndStops44SecondsAfterADrop) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    gather(crew);
    give(bram, "Boombox");
    const auto heard = [](Phone& phone) {
        const SoundSource& speaker = *phone.the<BoomBox>().audioSource;
        return speaker.isPlaying() ? speaker.clip : nullptr;
    };
    const std::vector<Sound> songs = ada.the<BoomBox>().songs;
    // The empty Sound is the silent step after the last song, for which heard() returns null; the
    // use after it starts again from the first.
    for (const Sound song : {songs[0], songs[1], songs[2], Sound(), songs[0]}) {
        bram.useItem();
        EXPECT_EQ(heard(ada), song);
    }
    EXPECT_EQ(heard(crew.addPhone().join()), songs[0]);
    crew.switchOff(2);

    bram.drop().crew.wait(5);
    ada.lookAt("Boombox").picture("boombox");
    // The song still plays 48 seconds after the first drop, so the second drop must have started
    // the 44 seconds afresh. Another 1.5 brings it to 44.5 after that drop, and it is silent.
    bram.pickUp("Boombox").drop().crew.wait(43);
    EXPECT_EQ(heard(bram), songs[0]);
    crew.wait(1.5f);
    EXPECT_FALSE(heard(bram) || heard(ada));
}

TEST_F(Moon, TheJetpackFliesLandsAndHurtsAgainstAWall) {
    raiseWall(44, 60);
    bram.placeAt(ground(14, 0));
    hand(bram, "Jetpack");
    bram.lookAt(bram.position() + Vec3{50, 0.75f, 0});
    const Vec3 start = bram.position();
    ada.placeAt(ground(11, 3)).lookAt(start + kUp * 1.5f);
    bram.fingers.press("use item");
    crew.wait(0.7f);
    ada.picture("jetpack");
    crew.wait(0.5f);
    // With an almost level view the thrust goes straight up, with no drift towards the wall yet.
    EXPECT_THAT(bram.mine<FP_Controller>().controller->velocity(), IsNear(kUp * 7.14f, 0.3f));
    EXPECT_TRUE(ada.the<Jetpack>().centralBone->isWithin(ada.bodyOf(bram)));
    bram.fingers.lift();
    // The walking controller is off in flight, so its return marks the landing.
    crew.waitUntil([&] { return bram.mine<FP_Controller>().isEnabled(); }, 5, "the landing");
    EXPECT_NEAR(bram.position().y, start.y, 0.2f);
    EXPECT_EQ(healthOf(bram), 100);
    // The jetpack weighs 20, which gives a weight factor of 1 - 20 / 80 = 0.75.
    expectOnFoot(bram, 20);

    // Looking down and ahead turns the thrust forwards, towards the wall face at x = 44.
    bram.lookAt(bram.position() + Vec3{1, -1.2f, 0}).fingers.press("use item");
    crew.waitUntil([&] { return bram.position().x > 43.5f; }, 6, "the wall");
    crew.wait(1);
    // A single hit of 35 is taken off, although the finger stays down and keeps pushing against
    // the wall for another second.
    EXPECT_EQ(healthOf(bram), 65) << "once, however long it scrapes";
}

TEST_F(Moon, WhateverEndsAFlightGivesTheControlsBack) {
    const auto takeOff = [&] {
        bram.placeAt(ground(20, 0));
        hand(bram, "Jetpack");
        bram.lookAt(bram.position() + kRight * 50.0f).fingers.press("use item");
        crew.wait(0.6f);
        // A failed assertion returns from this lambda only; the test itself carries on.
        ASSERT_FALSE(bram.mine<FP_Controller>().isEnabled());
    };
    takeOff();
    // Dropped while the button is still down, so the flight ends by the drop and not by letting
    // go. The controls must be back at once, before any wait.
    bram.drop().fingers.lift();
    expectOnFoot(bram);
    crew.wait(2);
    for (Phone* phone : crew.phones()) {
        const auto& pack = phone->the<Jetpack>();
        // In flight the bone hangs on the flier's body. Every phone must have put it back under
        // the pack and on the layer for things that can be used.
        EXPECT_TRUE(pack.centralBone->isWithin(pack.object()));
        EXPECT_EQ(pack.centralBone->layer(), layers::kEvent);
    }
    // Each take-off spawns a pack of its own, so the old one is removed lest the next lookup by
    // type or name find it.
    ada.network().destroy(ada.the<Jetpack>().object());

    takeOff();
    bram.mine<Inventory>().giveUpEverything(false);
    bram.fingers.lift();
    crew.wait(2);
    expectOnFoot(bram);
    ada.network().destroy(ada.the<Jetpack>().object());

    takeOff();
    bram.mine<PlayerHealth>().Kill();
    bram.fingers.lift();
    crew.leave();
    crew.wait(1.5f);
    expectOnFoot(bram);
}

TEST(ChangeOfScene, LeavesNobodyStuckInAFlightOrASwing) {
    Crew crew(3);
    Phone &flier = crew[1], &striker = crew[2];
    hand(flier.placeAt({0, 0, -4}).lookAt({0, 1.8f, 5}), "Jetpack");
    hand(striker.placeAt({0, 0, -1}).lookAt({0, 1.8f, 5}), "Shovel");
    for (Phone* phone : {&flier, &striker}) phone->lookAt({0, 1.8f, 50}).fingers.press("use item");
    crew[0].placeAt({0, 0, 4});
    crew.launch();
    // The flight has to outlast the change of scene, or the checks below would prove nothing.
    ASSERT_FALSE(flier.mine<FP_Controller>().isEnabled());
    for (Phone* phone : {&flier, &striker}) phone->fingers.lift();
    crew.wait(2);
    expectOnFoot(flier, 20);
    // The shovel weighs 6, for a factor of 0.925.
    expectOnFoot(striker, 6);
    for (Phone* phone : crew.phones()) {
        EXPECT_EQ(phone->the<shovel>().animator->currentState(), "rest");
        EXPECT_FALSE(phone->the<Jetpack>().centralBone->descendant("burning")->isActive());
    }
}

struct LadderAtWall : Moon {
    LadderAtWall() {
        raiseWall(25, 4);
        bram.placeAt(ground(21.5f, 0));
        hand(bram, "Ladder");
        bram.placeAt(ground(21.5f, 0)).lookAt({60, 1, 0}).useItem();
        // Time for the ladder to extend and then tip over until it leans on the wall.
        crew.wait(4.5f);
    }
    float tilt(Phone& phone) { return angleBetween(kUp, phone.the<ladderItem>().object().up()); }
    // The part that carries the edge is stretched along y while the ladder is out and shrinks when
    // it closes.
    bool isOut(Phone& phone) { return phone.the<ladderItem>().ladderEdge->parent()->localScale().y > 0.5f; }
    void climbHalfWay() {
        const float start = bram.position().y;
        bram.steer({0, 1}, 0.9f);
        ASSERT_GT(bram.position().y, start + 1);
        // A slope limit of 90 is the sign of somebody on the ladder; on foot it is 50.
        ASSERT_EQ(bram.mine<CharacterController>().slopeLimit, 90);
    }
};

TEST_F(LadderAtWall, LeansIsClimbedAndClosesInTime) {
    EXPECT_NEAR(tilt(bram), 33, 6);
    EXPECT_EQ(healthOf(bram), 100);
    const float start = bram.position().y;
    climbHalfWay();
    crew.wait(0.5f);
    ada.placeAt(ground(18, -5)).lookAt(bram.position()).picture("ladder");
    bram.picture("ladder-own");
    // Climbs in short steps for at most 6 seconds and stops once over the wall's top, which is 4
    // above the ground, so that Bram does not walk on across it.
    for (int i = 0; i < 30 && bram.position().y < start + 4.2f; ++i) bram.steer({0, 1}, 0.2f);
    EXPECT_GT(bram.position().y, start + 4);

    crew.waitUntil([&] { return !isOut(bram); }, 18, "the closing");
    crew.wait(1.5f);
    EXPECT_FALSE(isOut(ada));
    expectOnFoot(bram);
}

TEST_F(LadderAtWall, LetsGoOfAClimberWhoDies) {
    climbHalfWay();
    bram.mine<PlayerHealth>().Kill();
    crew.wait(2);
    // Checked while he is still dead, so the limit must come back through the death itself and not
    // through the revival that follows the departure.
    EXPECT_EQ(bram.mine<CharacterController>().slopeLimit, 50);
    crew.leave();
    crew.wait(1.5f);
    expectOnFoot(bram);
}

TEST_F(LadderAtWall, LetsGoOfAClimberWhoIsTeleported) {
    climbHalfWay();
    // Moves him off in one jump, without the machine; the MidUse case with the teleporter goes
    // through the real beam.
    expectOnFoot(bram.placeAt(kMidCabin));
}

TEST_F(LadderAtWall, ClosesWhenItsClimberTakesIt) {
    climbHalfWay();
    // Aims at a point 3.5 along the ladder's own axis, which follows its lean.
    bram.lookAt(bram.the<ladderItem>().object().toWorld(kUp * 3.5f)).crew.wait(0.3f);
    bram.tap("use").crew.wait(1);
    EXPECT_TRUE(bram.heldItem());
    EXPECT_FALSE(isOut(ada));
    // The ladder is in his hand now and weighs 8, so the factor is 0.9.
    expectOnFoot(bram, 8);
}

/// A tool in use, and what breaks the use off.
struct Mishap {
    const char* tool;
    const char* end;
};

// GoogleTest finds this by the type's namespace and uses it to name the failing case; without it
// the struct would be printed as raw bytes.
void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.tool << " ended by " << mishap.end;
}

/// Bram uses a tool out on the moon while Ada minds the teleporter.
struct MidUse : LadderAtWall, testing::WithParamInterface<Mishap> {
    void beginUse() {
        const std::string_view tool = GetParam().tool;
        // The base fixture has already set the ladder up, so climbing is all that is left to do.
        // In the shovel cases it simply stands there unused.
        if (tool == "Ladder") return climbHalfWay();
        hand(bram.placeAt(ground(20, 0)), std::string(tool));
        bram.lookAt(bram.position() + Vec3{50, 5, 0}).fingers.press("use item");
        pressing = true;
        crew.wait(0.6f);
        ASSERT_NE(bram.the<shovel>().animator->currentState(), "rest") << "held at the top of the swing";
    }
    void letGo() {
        // The exchange clears the flag, so a second call does nothing, and the ladder case, which
        // never pressed, lifts no finger.
        if (std::exchange(pressing, false)) bram.fingers.lift();
    }
    void breakOff() {
        const std::string_view end = GetParam().end;
        if (end == "death") {
            bram.mine<PlayerHealth>().Kill();
            letGo();
            crew.leave();
        } else {
            aimTeleporterAt(ada, "Bram");
            ada.use("teleport button").crew.wait(4);
            // The finger stays down through the whole beam, so the teleporter has to end the swing
            // without help from a release.
            letGo();
            const Vec3 pad = ada.the<TeleportToShip>().destinationPoint->position();
            EXPECT_LT(length(flattened(bram.position() - pad)), 0.5f);
        }
        crew.wait(1.5f);
    }

    bool pressing = false;
};

TEST_P(MidUse, WhatBreaksItOffGivesTheControlsBack) {
    buy(ada, {"Teleporter"});
    beginUse();
    breakOff();
    expectOnFoot(bram);
}

// Death on the ladder is left out here because LetsGoOfAClimberWhoDies covers it.
INSTANTIATE_TEST_SUITE_P(Tools, MidUse,
                         testing::Values(Mishap{"Shovel", "death"}, Mishap{"Shovel", "teleporter"},
                                         Mishap{"Ladder", "teleporter"}));

TEST(Ladder, StandsAlikeForWhoeverMissedItsFall) {
    Crew crew(3);
    Phone &ada = crew[0], &bram = crew[1], &stalled = crew[2];
    gather(crew);
    give(bram, "Ladder");
    ada.placeAt({0, 0, -4});
    // This phone hears nothing while the ladder rises and falls, and catches up only when the
    // ladder already lies; the late one joins after that. Both must arrive at the same pose as
    // Ada's.
    stalled.placeAt({1, 0, -4}).link.stalled = true;
    bram.placeAt({0, 0, -2}).lookAt({0, 1.7f, 5}).useItem().crew.wait(4);
    stalled.link.stalled = false;
    Phone& late = crew.addPhone().join();
    crew.wait(4.5f);
    const auto footing = [](Phone& phone) { return phone.the<ladderItem>().object().descendant("footing"); };
    for (Phone* phone : {&stalled, &late}) {
        const auto& ladder = phone->the<ladderItem>();
        EXPECT_THAT(ladder.ladderEdge->position(),
                    IsNear(ada.the<ladderItem>().ladderEdge->position(), 0.2f));
        EXPECT_TRUE(footing(*phone)->isActive());
        // A ladder that is already down must not be able to hurt anybody on a phone that shows it
        // late.
        EXPECT_FALSE(ladder.killPlayerTrigger->isActive());
    }
    crew.wait(14);
    for (Phone* phone : crew.phones()) EXPECT_FALSE(footing(*phone)->isActive());
}

TEST_F(Moon, ALadderTakenAndSetUpDuringOneStallStillLeans) {
    raiseWall(25, 4);
    bram.placeAt(ground(21.5f, 0));
    const Ref ladder = crew.spawnItem("Ladder", ground(22.5f, 0)).object();
    crew.wait(0.5f);
    bram.link.stalled = true;
    // Taking the ladder and setting it up both happen during the stall, so the other phones hear
    // of them together. The ladder must still fall and lean at the usual angle.
    bram.pickUp("Ladder").lookAt({60, 1, 0}).useItem().link.stalled = false;
    crew.wait(7);
    EXPECT_NEAR(angleBetween(kUp, ladder->up()), 33, 6);
}

TEST(Ladder, LetsGoOfAClimberAfterAChangeOfScene) {
    Crew crew(2);
    Phone& bram = crew[1];
    gather(crew);
    give(bram, "Ladder");
    bram.placeAt({0.6f, 0, -2}).lookAt({-5, 1.7f, -2}).useItem().crew.wait(4.5f);
    bram.steer({0, 1}, 0.5f);
    ASSERT_EQ(bram.mine<CharacterController>().slopeLimit, 90);
    crew.launch();
    // The change of scene leaves him on the ladder; only the sideways step below takes him off it.
    ASSERT_EQ(bram.mine<CharacterController>().slopeLimit, 90);
    bram.steer({1, 0}, 1);
    expectOnFoot(bram);
}

TEST(Ladder, StopsBelowACeilingAndFallsOnWhoeverIsInTheWay) {
    Crew crew(2);
    Phone &ada = crew[0], &bram = crew[1];
    crew.landAt("Assurance");
    gather(crew);
    give(bram, "Ladder");
    ada.placeAt({0, 0, 0.5f});
    bram.placeAt({0, 0, -2}).lookAt({0, 1.7f, 5}).useItem().crew.wait(2.5f);
    // In the open it would rise further. Here the cabin's ceiling holds its tip at about 3.1.
    EXPECT_NEAR(ada.the<ladderItem>().ladderEdge->position().y, 3.1f, 0.25f);
    crew.wait(2);
    EXPECT_NEAR(bram.the<ladderItem>().ladderEdge->position().y, 0, 0.35f);
    // Ada stands in the line of the fall and loses 40, while Bram, behind the foot of the ladder,
    // loses nothing.
    EXPECT_EQ(healthOf(ada), 60);
    EXPECT_EQ(healthOf(bram), 100);
}

} // namespace
