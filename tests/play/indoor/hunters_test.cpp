/*
 * Follows the jester, the coil head and the blob through their hunts, from rest to the kill and
 * back. The tests place the players relative to the hall, spawn a monster and then wait for
 * animation states, health or distance covered. Measuring with wayCovered lets game time pass, so
 * those checks also move the hunt along and their order matters. Monsters are steered through the
 * host's copy, while many checks read a client's copy to show that it follows.
 */
#include "game/common/noise.h"
#include "game/crew/body.h"
#include "game/enemies/blob.h"
#include "game/enemies/coil_head.h"
#include "game/enemies/jester.h"
#include "game/player/controller.h"
#include "stage.h"

namespace {
using namespace rig;

TEST_F(Haunt, TheJesterTrailsWindsUpKillsAndTakesTheBody) {
    put(ada, {3, 0, -3});
    Jester& jester = spawn<Jester>(templates::jester, {0, 0, 1});
    expectState(&Jester::bodyAnimator, "idle", 2);
    bram.lookAt(jester.position() + kUp * 1.4f).picture("jester at rest");
    // The jester has to rest for at least 15 seconds, then start cranking within the next 4.
    crew.wait(15);
    EXPECT_EQ(jester.bodyAnimator->CurrentAnimation(), "idle");
    expectState(&Jester::bodyAnimator, "cranking", 4);
    // This uses up 39 seconds of the wind-up as well as showing that it stands still, which is why
    // the attack is due within 2 seconds afterwards.
    EXPECT_LT(wayCovered(jester, 39), 0.01f);
    EXPECT_EQ(healthOf(bram), 100);

    expectState(&Jester::headAnimator, "atacking", 2);
    crew.wait(0.7f);
    bram.picture("jester attacking");
    expectState(&Jester::headAnimator, "tearAppart", 4);
    EXPECT_EQ(healthOf(bram), 0);
    crew.wait(1);
    ada.lookAt(jester.position() + kUp * 1.6f).picture("jester feeding");
    // The body hangs more than 1.5 units above the jester's feet, so it is held up and not lying
    // on the floor.
    EXPECT_GT(bram.the<RagdollInit>().position().y, jester.position().y + 1.5f);
    EXPECT_LT(wayCovered(jester, 2), 0.01f);

    // With the last player gone it has to close its head, get rid of the body and set off again.
    sendOutside(ada);
    expectState(&Jester::headAnimator, "shut", 3);
    EXPECT_FALSE(bram.find<RagdollInit>());
    EXPECT_GT(wayCovered(jester, 0.6f), 0.5f);
}

TEST_F(Haunt, ASpentJesterIsStoodOnTheFloorOrNowhere) {
    // One omen stands at the facility's floor and the other 500 units up, where no floor is near.
    // With the chance at 100 both would give a jester if the floor did not matter, so exactly one
    // is expected.
    for (const Vec3& place : {kFacilityOrigin, Vec3{0, 500, 0}}) {
        auto& omen = bram.world().instantiate({"omen", [](Object&) {}}, {place, {}}).add<SpawnJester>();
        omen.chanceToSpawn = 100;
        omen.jester = templates::spentJester;
    }
    crew.wait(1.6f);
    EXPECT_EQ(std::ranges::count(bram.world().roots(), "spent jester", &Object::name), 1);
    EXPECT_NEAR(bram.object("spent jester").position().y, kFacilityOrigin.y, 4);
}

struct Watchers : Haunt {
    static constexpr Vec3 kAhead{0, 1.6f, 2.5f}, kBehind{0, 1.6f, -9};

    // Turns both players away first and then the chosen ones towards the hall, before the coil
    // head exists, so that it is watched from its first moment. From z -3, kAhead lies 5.5 units
    // in front and kBehind 6 units behind.
    CoilHead& spawnWatchedBy(std::vector<Phone*> phones) {
        put(ada, {2.5f, 0, -3});
        for (Phone* phone : {&ada, &bram}) phone->lookAt(hall(kBehind));
        for (Phone* phone : phones) phone->lookAt(hall(kAhead));
        CoilHead& coil = spawn<CoilHead>(templates::coilHead);
        crew.wait(0.5f);
        return coil;
    }
    void expectGait(std::string_view gait, float seconds) {
        // Both phones must show the gait in the same frame; one after the other is not enough.
        const auto walks = [&](Phone& phone) {
            const auto& legs = *phone.the<CoilHead>().object().getInChildren<NetworkAnimator>();
            return legs.animator->currentState(0) == gait;
        };
        crew.waitUntil([&] { return walks(ada) && walks(bram); }, seconds, gait);
    }
};

TEST_F(Watchers, TheCoilHeadStandsUntilTheLastOfThemLooksAway) {
    CoilHead& coil = spawnWatchedBy({&ada, &bram});
    bram.picture("coil head at rest");
    ada.lookAt(hall(kBehind));
    // Ada has turned away, but Bram's look alone must hold it.
    EXPECT_LT(wayCovered(coil, 2), 0.01f);
    EXPECT_TRUE(bram.the<CoilHead>().isSpecteded);

    bram.lookAt(hall(kBehind));
    crew.waitUntil([&] { return healthOf(bram) == 0; }, 2, "the kill");
    crew.wait(0.2f);
    EXPECT_LT(wayCovered(coil, 1.2f), 0.01f) << "it pauses, unwatched";
    // Ada looks during the pause after the kill, glances aside and looks again. The coil head must
    // still be held once the pause would have run out, and strike only after she turns away for
    // good.
    ada.lookAt(coil.position() + kUp * 1.5f).picture("coil head attacking");
    crew.wait(0.2f);
    ada.lookAt(hall({9, 1.6f, -3})).crew.wait(0.5f);
    ada.lookAt(coil.position() + kUp * 1.5f);
    EXPECT_LT(wayCovered(coil, 3), 0.01f) << "a look that began in the pause holds it";
    EXPECT_FALSE(coil.object().descendant("current")->isActive()) << "and a glance aside leaves it harmless";
    ada.lookAt(hall({9, 1.6f, -3}));
    crew.waitUntil([&] { return healthOf(ada) == 0; }, 2, "the second kill");
}

TEST_F(Watchers, AWatcherWhoDiesOrLeavesHoldsTheCoilHeadNoLonger) {
    CoilHead& coil = spawnWatchedBy({&ada, &bram});
    // Ada's death leaves Bram as the one watcher, so it stays put. When he leaves the game too,
    // nobody holds it.
    ada.the<PlayerHealth>().Kill();
    EXPECT_LT(wayCovered(coil, 1.5f), 0.01f);
    bram.leaveGame();
    crew.waitUntil([&] { return !coil.isSpecteded; }, 1, "the thaw");
}

/// With nobody near it walks the rooms, and on every phone it shows what it does.
struct Stalker : Watchers {
    // This initialiser runs after the base class is built, so the crew and its phones are there
    // when spawnAlone uses them.
    CoilHead& coil = spawnAlone();

    CoilHead& spawnAlone() {
        sendOutside(bram);
        return spawn<CoilHead>(templates::coilHead);
    }
    void expectLive(bool isLive) {
        for (Phone* phone : {&ada, &bram})
            EXPECT_EQ(phone->the<CoilHead>().object().descendant("current")->isActive(), isLive)
                << phone->nickname;
    }
    /// The highest of its speeds over a quarter of a second, while it has not got that far.
    float topSpeedUntil(float farDoor) {
        constexpr float kSpell = 0.25f, kLongest = 40;
        float fastest = 0;
        for (float spent = 0; coil.position().z < hall({0, 0, farDoor}).z; spent += kSpell) {
            if (spent > kLongest) throw std::runtime_error("it never went out through the far door");
            fastest = std::max(fastest, wayCovered(coil, kSpell) / kSpell);
        }
        return fastest;
    }
};

TEST_F(Stalker, WandersAloneChasesWhomItSpotsAndWandersAgainWhenAllHaveGone) {
    expectGait("stalk", 1);
    EXPECT_NEAR(topSpeedUntil(11), coil.wanderingSpeed, 0.3f) << "it walks the rooms";
    expectLive(true);

    // Bram comes back in with his back to it, in its line of sight through the hall.
    put(bram, {0, 0, -3}).lookAt(hall(kBehind));
    expectGait("sprint", 0.5f);
    EXPECT_FALSE(coil.isSpecteded);
    bram.lookAt(coil.position() + kUp * 1.5f);
    crew.wait(0.3f);
    EXPECT_LT(wayCovered(coil, 1), 0.01f) << "a look holds it";
    expectLive(false);
    EXPECT_GT(gap(coil, bram), 5) << "before it gets near";

    bram.lookAt(hall(kBehind));
    // Waits until the news that nobody is watching has reached Bram's own phone, then takes him
    // out before the coil head can get to him.
    crew.waitUntil([&] { return !bram.the<CoilHead>().isSpecteded; }, 0.5f, "the thaw");
    sendOutside(bram);
    expectGait("stalk", 1);
    EXPECT_EQ(healthOf(bram), 100);
    EXPECT_LT(topSpeedUntil(11), coil.wanderingSpeed + 0.3f) << "it is back to its round";
    expectLive(true);
    // The host's and the client's copies may differ by the lag of a moving body, but by no more
    // than this.
    EXPECT_LT(distance(coil.position(), bram.the<CoilHead>().position()), 0.6f);
}

// With this seed the entry hall opens west into the turbine hall, four cells with an aisle between its
// turbines. Half way down the aisle every doorway is farther than a sweep counts as reached, so a sweep that
// begins there has to set out for its first one; the closest lies just behind it, at the far end, so it turns
// back, where what is left of the chase would take it on towards the main exit.
TEST_F(Watchers, AChaseWhosePreyLeavesWhileItCrossesAHallTurnsIntoASweep) {
    // Both points are relative to the hall. The chase runs towards smaller z, from 12 down, so
    // getting past z 6 again proves that it turned round.
    const Vec3 kHalfWayDownTheAisle{-13.6f, 0, 4.5f}, kBackUpTheAisle{-13.6f, 0, 6};
    put(bram, {0, 0, -3}).lookAt("main exit");
    // From the far end of the hall it comes down the aisle for him.
    CoilHead& coil = spawn<CoilHead>(templates::coilHead, {-16, 0, 12});
    expectGait("sprint", 0.3f);
    bram.use("main exit");
    // Half the facility's depth separates the two places clearly: above it he is at the surface.
    ASSERT_GT(bram.position().y, kFacilityOrigin.y / 2) << "he is out";
    EXPECT_LT(length(flattened(coil.position() - hall(kHalfWayDownTheAisle))), 1.5f)
        << "it is half way down the aisle";
    expectGait("stalk", 0.5f);
    crew.waitUntil([&] { return coil.position().z > hall(kBackUpTheAisle).z; }, 1.5f,
                   "it to turn back up the aisle");
    EXPECT_GT(wayCovered(coil, 1), 2) << "it walks the rooms";
    EXPECT_EQ(healthOf(bram), 100);
}

TEST_F(Haunt, TheBlobBurnsAndSlowsButLeavesItsPreyForMusic) {
    Blob& blob = spawn<Blob>(templates::blob, {0, 0, 1.5f});
    bram.lookAt(hall({0, 0.7f, 1})).picture("blob at rest");
    crew.waitUntil([&] { return healthOf(bram) < 100; }, 5, "the burn");
    bram.picture("blob attacking");
    EXPECT_LT(bram.mine<FP_Controller>().GetWeightCoef(), 1);
    put(bram, {2, 0, 3});
    // Once he is out of the blob his speed must be fully restored at once, without a wait.
    EXPECT_EQ(bram.mine<FP_Controller>().GetWeightCoef(), 1);

    const auto play = [&](float range) {
        for (int beat = 0; beat < 3; ++beat) {
            // The music plays about 3.4 units from where the blob was spawned, so a range of 1
            // falls short and a range of 20 reaches it.
            ada.shared<SoundDetectionSystem>().OnMusicDetected(hall({-3, 0, 3}), range);
            crew.wait(0.5f);
        }
    };
    play(1);
    EXPECT_NE(blob.networkAnimator->CurrentAnimation(), "dance");
    play(20);
    // No waiting time is allowed: three beats within range must already have set it dancing.
    expectState(&Blob::networkAnimator, "dance", 0);
    bram.lookAt(blob.position() + kUp).picture("blob dancing");
    EXPECT_LT(wayCovered(blob, 0.1f), 0.01f);
    expectState(&Blob::networkAnimator, "idle", 1);
    EXPECT_GT(wayCovered(blob, 0.5f), 0.2f);
}

} // namespace
