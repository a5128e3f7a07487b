/*
 * Checks how events run their lists of actions, and the game parts that raise events or signals of
 * their own: dates, health, noises and camera shakes. The fixture makes actions on the spot:
 * `saying` appends a word to `ran`, which then tells what ran and in which order, while `doing`
 * takes any effect, so that an event can call back into the very object that raised it.
 */
#include "game/common/camera_effects.h"
#include "game/common/health.h"
#include "game/common/layers.h"
#include "game/common/noise.h"
#include "game/common/object_actions.h"
#include "game/common/routing_actions.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using namespace game;

struct Events : testing::Test {
    TestRuntime runtime;
    std::string ran;

    Component& doing(std::function<void()> effect) {
        auto& action = runtime.makeWith<ActionRunBoundEvents>();
        action.boundEvent.connect(std::move(effect));
        return action;
    }
    Component& saying(std::string word) {
        return doing([this, word] { ran += word; });
    }
    Event& eventOf(ActionList actions) {
        auto& event = runtime.makeWith<Event>();
        event.actionsToPerform = std::move(actions);
        return event;
    }
};

TEST_F(Events, AListSkipsEmptyEntriesAndEndsAtOneThatIsNoAction) {
    eventOf({saying("a"), nullptr, saying("b"), runtime.makeWith<KeepZeroRotation>(), saying("c")})
        .CallActions();
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(runtime.logged.take("is not an action"), 1);
}

TEST_F(Events, ADelayedRunSkipsAnEventThatWasSwitchedOffMeanwhile) {
    auto& delayed = runtime.makeWith<ActionRunEvents>();
    delayed.eventsToRun = {eventOf({saying("off")}), eventOf({saying("on")})};
    delayed.delay = 1;
    delayed.StartAction();
    // Goes off after the start but before the delay is over, so the run must look at the event's
    // state when it comes due, not when it was asked for.
    delayed.eventsToRun[0]->object().setActive(false);
    runtime.wait(0.9f);
    EXPECT_EQ(ran, "");
    runtime.wait(0.2f);
    EXPECT_EQ(ran, "on");
}

TEST_F(Events, ADateThatWasReachedOnceStaysReached) {
    // The three rounds share one runtime. The 9th is too early and the 11th is not; on the 1st the
    // clock is behind the date again, yet another "x" is added.
    for (const auto& [day, expected] : {std::pair{9, ""}, {11, "x"}, {1, "xx"}}) {
        runtime.handset.time = {2026, 1, day};
        runtime.makeWith<RunEventAfterDate>().targetEvent = eventOf({saying("x")});
        runtime.frames();
        EXPECT_EQ(ran, expected);
    }
}

TEST_F(Events, HealthIsCriticalOnceAndDiesOnceEvenWhenDeathHurtsAgain) {
    auto& health =
        runtime.make([](Object& root) { root.add<Health>().healthPoints = 100; }).require<Health>();
    health.criticalDamagePoints = 50;
    health.takeDamageEvent = eventOf({saying("hit ")});
    health.criticalDamageEvent = eventOf({saying("critical ")});
    health.deathEvent = eventOf({saying("dead"), doing([&] { health.TakeDamage(1); })});
    // 100 - 60 = 40 is below 50: hit and critical. Healing stops at 100, so 70 leaves 30, a hit
    // but no second critical. The last 30 bring death without a hit; neither the damage dealt by
    // the death event nor the healing afterwards changes anything.
    health.TakeDamage(60);
    health.Heal(500);
    health.TakeDamage(70);
    health.TakeDamage(30);
    health.Heal(10);
    EXPECT_EQ(ran, "hit critical hit dead");
    EXPECT_EQ(health.healthPoints, 0);
}

TEST_F(Events, OnlyASoundWithAPlaceIsANoise) {
    std::vector<float> ranges;
    runtime.shared<SoundDetectionSystem>().OnSoundDetected.connect(
        [&](Vec3, float range) { ranges.push_back(range); });
    auto& source = runtime.makeWith<SoundSource>();
    for (const float blend : {0.4f, 0.5f}) {
        source.spatialBlend = blend;
        // Ties the range to the blend, 40 for 0.4 and 50 for 0.5, so the range that arrives tells
        // which of the two was heard.
        source.maxDistance = 100 * blend;
        playAsNoise(source);
    }
    EXPECT_THAT(ranges, testing::ElementsAre(50));
}

TEST_F(Events, OverlappingShakesLeaveTheCameraWhereItWas) {
    auto& shake = runtime.makeWith<CameraShake>();
    shake.object().setLocalPosition(kUp);
    for (int i = 0; i < 2; ++i) {
        // The second shake starts 0.2 s into the first, with the camera off its place. Taking that
        // shaken position for the place to return to would leave the camera beside kUp at the end.
        shake.StartShake(0.5f, 1);
        runtime.wait(0.2f);
        EXPECT_NE(shake.position(), kUp);
    }
    runtime.wait(0.5f);
    EXPECT_EQ(shake.position(), kUp);
}

} // namespace
