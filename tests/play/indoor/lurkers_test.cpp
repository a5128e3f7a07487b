/*
 * Covers the monsters that lie in wait: the snare flea, which hangs above its nest and drops on
 * whoever walks below, and the bunker spider, which spins webs and climbs a wall. The flea tests
 * share a fixture that waits until the nest is ready, so each begins with a flea about to strike.
 * Damage is dealt to the host's copy, while health, bodies and webs are mostly read from Bram's
 * phone. The last test takes the spider's own behaviour away and drives its wall walking by hand.
 */
#include "engine/render/line_renderer.h"
#include "game/common/markers.h"
#include "game/enemies/bunker_spider.h"
#include "game/enemies/snare_flea.h"
#include "game/player/controller.h"
#include "stage.h"

namespace {
using namespace rig;

constexpr float kBlow = 30;

// Finds the part of the target that can be hurt and damages the health on that same object.
// Several blows land as one: 2 blows are a single hit of 60.
void strike(const Component& target, int blows = 1) {
    target.object().getInChildren<IDamageAbleTag>()->object().require<Health>().TakeDamage(kBlow *
                                                                                           float(blows));
}

float heightOf(const Object& body, const Component& root) {
    return body.position().y - root.position().y;
}

struct Nest : Haunt {
    // Spawned after the crew is built and before the constructor's body runs, which then waits for
    // this flea's trigger on Bram's phone.
    SnareFlea& flea = spawn<SnareFlea>(templates::snareFlea, {0, 0, 3});

    explicit Nest(int players = 2) : Haunt(players) {
        crew.waitUntil([&] { return bram.the<SnareFlea>().agroTrigger->isActive(); }, 20, "the nest");
    }

    void expectFlea(std::string_view state, float seconds) {
        expectState(&SnareFlea::networkAnimator, state, seconds);
    }
    /// On walkable ground, about that far from it.
    Vec3 beside(float metres) {
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const Vec3 place = flea.position() + euler(0, yaw, 0) * kForward * metres;
            const auto way = ada.shared<Navigation>().calculatePath(flea.position(), place).corners;
            if (way.size() == 2 && length(flattened(way[1] - place)) < 0.05f) return way[1];
        }
        throw std::runtime_error("there is no room beside the flea");
    }
    // The flea's position is the spot on the floor below it, not the body on the ceiling, so this
    // puts Bram right underneath.
    void walkBelow() {
        bram.placeAt(flea.position());
        expectFlea("attack", 1);
        crew.wait(0.3f);
    }
    bool isSmothered() { return bram.the<SnareFlea>().damageTrigger->isActive(); }
};

TEST_F(Nest, TheFleaDropsRidesAndIsKnockedOff) {
    EXPECT_GT(heightOf(*bram.the<SnareFlea>().body, flea), 2.5f);
    bram.placeAt(beside(3)).lookAt(flea.body->position() + kDown).crew.wait(2);
    bram.picture("snare flea at rest");
    const auto& thread = bram.the<SnareFlea>().object().getInChildren<LineRenderer>()->points;
    EXPECT_NEAR(thread.back().y, flea.body->position().y, 0.1f);
    // The middle of the thread has to lie on the straight line between its ends.
    EXPECT_LT(distance(thread[thread.size() / 2], blend(thread.front(), thread.back(), 0.5f)), 0.02f)
        << "its wave has died away";

    // Close by but not underneath, to show that the flea hurts its victim and spares a bystander.
    ada.placeAt(beside(2.4f));
    walkBelow();
    ada.lookAt(bram.position() + kUp * 0.6f).picture("snare flea riding");
    bram.picture("snare flea attacking");
    EXPECT_LT(healthOf(bram), 100);
    EXPECT_EQ(healthOf(ada), 100);

    // Moves Bram while the flea rides him, so landing near him means that it was carried along and
    // did not fall back at its nest.
    put(bram, {0, 0, 0}).crew.wait(0.5f);
    strike(flea);
    crew.wait(0.2f);
    EXPECT_FALSE(isSmothered());
    EXPECT_LT(gap(flea, bram), 1.5f) << "it comes down where it let go";
    // Noted after the flea has let go; any later loss would mean that it still bites while it
    // runs.
    const float left = healthOf(bram);
    crew.wait(0.5f);
    bram.lookAt(flea.position() + kUp * 0.4f).picture("snare flea running");
    expectFlea("hunt", 16);
    EXPECT_EQ(healthOf(bram), left);

    crew.wait(2);
    // Together with the first blow of 30, this hit of 60 makes 90, which has to be enough to kill
    // it.
    strike(flea, 2);
    expectFlea("die", 1);
    bram.placeAt(beside(2)).lookAt(flea.position()).crew.wait(1.5f);
    bram.picture("snare flea dead");
    EXPECT_NEAR(heightOf(*bram.the<SnareFlea>().body, flea), 0, 0.1f);
}

TEST_F(Nest, TheFleaChasesAPasserByAndRidesThemToDeath) {
    bram.placeAt(beside(1.4f));
    expectFlea("walk", 1);
    expectFlea("attack", 2);
    crew.waitUntil([&] { return healthOf(bram) == 0; }, 14, "the death");
    expectFlea("walk", 1);
}

TEST_F(Nest, TheFleaDiesOutsideTheFacility) {
    walkBelow();
    sendOutside(bram);
    expectFlea("die", 1);
    EXPECT_FALSE(isSmothered());
}

TEST_F(Nest, TheFleaRunsWhenItsVictimLeavesTheGame) {
    walkBelow();
    bram.leaveGame();
    // By now it must have reached the floor and be walking, although the player it was riding no
    // longer exists.
    crew.wait(1);
    EXPECT_EQ(flea.networkAnimator->CurrentAnimation(), "walk");
    EXPECT_NEAR(heightOf(*flea.body, flea), 0, 0.01f);
}

struct LoneNest : Nest {
    LoneNest() : Nest(1) {}
};

TEST_F(LoneNest, TheFleaSparesALonePlayer) {
    walkBelow();
    expectFlea("walk", 12);
    // A player on their own is let go with 20 health left instead of being ridden to death.
    EXPECT_EQ(healthOf(ada), 20);
}

TEST_F(Haunt, TheSpiderSpinsClimbsItsWallAndComesDownForWhoeverTouchesAWeb) {
    sendOutside(bram);
    auto& spider = spawn<BunkerSpider>(templates::bunkerSpider, {0, 0, 1});
    const Object& body = bram.the<Spider>().object();
    // The wall walking is switched on for the climb, so its being enabled marks the end of the
    // spinning.
    crew.waitUntil([&] { return spider.object().getInChildren<Spider>()->isEnabled(); }, 150, "the climb");
    crew.wait(3);
    EXPECT_GT(heightOf(body, spider), 1.2f);
    // An upward direction with y below 0.5 is tilted by more than 60 degrees, as on a wall and not
    // on the floor.
    EXPECT_LT(body.up().y, 0.5f);
    const auto webs = bram.findAll<SpiderWeb>();
    ASSERT_GE(webs.size(), 4u);

    put(bram, {0, 0, -3}).lookAt(body.position()).picture("bunker spider at rest");
    bram.lookAt(webs[0]->position() + kUp).picture("web");
    bram.placeAt(webs[0]->position());
    EXPECT_LT(bram.mine<FP_Controller>().GetWeightCoef(), 0.5f);
    // The web is destroyed on Ada's phone and must vanish from Bram's. He has not moved, so his
    // speed can come back only because the web is gone.
    strike(ada.the<SpiderWeb>());
    crew.wait(0.2f);
    EXPECT_EQ(bram.findAll<SpiderWeb>().size(), webs.size() - 1);
    EXPECT_EQ(bram.mine<FP_Controller>().GetWeightCoef(), 1);

    put(bram, {0, 0, -3});
    crew.waitUntil([&] { return healthOf(bram) < 100; }, 8, "the bite");
    // On the ground the body rides about 0.45 above the root; more than 1.2 means that it is up
    // the wall.
    EXPECT_NEAR(heightOf(body, spider), 0.45f, 0.1f);

    sendOutside(bram);
    crew.waitUntil([&] { return heightOf(body, spider) > 1.2f; }, 10, "the way home");
    strike(spider, 5);
    expectState(&BunkerSpider::networkAnimator, "die", 1, 1);
    bram.placeAt(spider.position()).crew.wait(1.5f);
    EXPECT_NEAR(heightOf(body, spider), 0.45f, 0.1f);
    // He has lost 35 in all since the start, so standing at the dead spider has cost him nothing
    // further.
    EXPECT_EQ(healthOf(bram), 65);
    put(bram, {0, 0, 0}).lookAt(body.position()).picture("bunker spider dead");
}

TEST_F(Haunt, AWebWakesANestingSpider) {
    auto& spider = spawn<BunkerSpider>(templates::bunkerSpider);
    crew.wait(3);
    // After 3 seconds the spider is still nesting, and touching its first web has to be enough to
    // start a chase.
    bram.placeAt(bram.the<SpiderWeb>().position());
    put(bram, {0, 0, -3}).lookAt(hall({0, 0.6f, 0}));
    crew.waitUntil([&] { return gap(spider, bram) < 3.2f; }, 12, "the chase");
    // Noted while it is still chasing, so that the bite shows as a drop from this value.
    const float unbitten = healthOf(bram.picture("bunker spider chasing"));
    crew.waitUntil([&] { return healthOf(bram) < unbitten; }, 2, "the bite");
    crew.waitUntil([&] { return spider.animator->currentState(1) != "wait"; }, 0.2f, "the strike");
    crew.wait(0.1f);
    bram.picture("bunker spider attacking");
}

TEST_F(Haunt, AWallWalkerCanBeMadeToFollowThePlayer) {
    auto& spider = spawn<BunkerSpider>(templates::bunkerSpider, {2, 0, 1});
    auto& walker = ada.the<Spider>();
    // Its own routines and path are stopped first, or they would go on steering the body against
    // the controller added below. The wall walking is then enabled by hand, as no climb will do
    // it.
    spider.stopRoutines();
    spider.navMeshAgent->resetPath();
    walker.setEnabled(true);
    auto& follower = walker.object().add<SpiderController>();
    follower.spider = walker;
    follower.animator = spider.animator;
    follower.stepsLoop = spider.walkAudioLoop;
    sendOutside(bram);
    put(ada, {-2, 0, -3}).crew.wait(4);
    // The follower has to stop at its minimum distance, neither reaching Ada nor hanging back.
    // Bram is outside, so she is the one player near it.
    EXPECT_NEAR(distance(walker.position(), ada.position()), follower.minFollowDistance, 0.3f);
}

} // namespace
