/*
 * Checks how routines run, wait for each other and end. An Actor's routines append words to one
 * string, so its final content shows which of them got past their waits and in what order. The
 * tests move the clock and then compare that string; "never" marks code that must not be reached.
 */
#include "rig/test_runtime.h"

namespace {
using namespace rig;

struct Actor : Component {
    RoutineSlot state{this};
    std::string said;

    Routine sayAfter(Wait wait, std::string word) {
        co_await wait;
        said += word;
    }
    Routine speech() {
        said += "a";
        co_await sayAfter(seconds(1), "b");
        co_await sayAfter(nextStep(), "c");
    }
    // Called from oldState, which itself runs in the slot, so this run() stops the caller while
    // this routine is still executing. It must still reach its own end and add "rest ".
    Routine switchState() {
        state.run(sayAfter(nextFrame(), "new"));
        said += "rest ";
        co_return;
    }
    Routine oldState() {
        co_await switchState();
        said += "never";
    }
    Routine fail() {
        co_await nextFrame();
        throw std::runtime_error("broken");
    }
    Routine awaitFailure() {
        co_await fail();
        said += "never";
    }
};

struct Routines : testing::Test {
    TestRuntime runtime;
    Actor& actor = runtime.makeWith<Actor>();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndAwaitEachOther) {
    actor.run(actor.speech());
    // This stops just short of one second, so the next frame brings "b" and the one after it the
    // step that "c" waits for.
    runtime.wait(0.98f);
    EXPECT_EQ(actor.said, "a");
    runtime.frames();
    EXPECT_EQ(actor.said, "ab");
    runtime.frames();
    EXPECT_EQ(actor.said, "abc");
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    actor.run(actor.sayAfter(seconds(1), "disabled "));
    actor.run(actor.sayAfter(seconds(2), "never"));
    actor.after(2, [&] { actor.said += "delayed"; });
    actor.setEnabled(false);
    runtime.wait(1);
    actor.object().setActive(false);
    actor.object().setActive(true);
    runtime.wait(2);
    // Disabling leaves the first routine alone. Deactivation ends the second for good, even though
    // the object is active again at once, but the call made with after() survives.
    EXPECT_EQ(actor.said, "disabled delayed");
}

TEST_F(Routines, ADelayedCallGoesWithItsComponent) {
    actor.after(1, [] { FAIL(); });
    actor.object().destroy();
    runtime.wait(2);
}

TEST_F(Routines, OneThatStopsItsCallerRunsToItsEndAndTheCallerDoesNotGoOn) {
    actor.state.run(actor.oldState());
    EXPECT_TRUE(actor.state.isRunning());
    runtime.frames(2);
    EXPECT_EQ(actor.said, "rest new");
    EXPECT_FALSE(actor.state.isRunning());
}

TEST_F(Routines, AFailureEndsTheCallerTooWithOneLogLine) {
    actor.run(actor.awaitFailure());
    runtime.frames(2);
    EXPECT_EQ(actor.said, "");
    EXPECT_EQ(runtime.logged.take("broken"), 1);
}

TEST_F(Routines, OnlyRealTimePassesAtTimeScaleZero) {
    runtime.clock().timeScale = 0;
    actor.run(actor.sayAfter(seconds(0.1f), "game"));
    actor.run(actor.sayAfter(nextStep(), "step"));
    actor.run(actor.sayAfter(realSeconds(0.1f), "real"));
    runtime.wait(1);
    EXPECT_EQ(actor.said, "real");
}

TEST_F(Routines, AStepTweenTakesAWholeNumberOfSteps) {
    // The rate is progress per step, so the count is 1 / rate rounded up: 0.06 needs 17 steps, and
    // the last reports exactly 1, not 1.02.
    for (const auto& [rate, steps] : {std::pair{0.1f, 10}, {0.06f, 17}, {0.008f, 125}}) {
        std::vector<float> seen;
        actor.run(eachStep(rate, [&](float progress) { seen.push_back(progress); }));
        runtime.wait(3);
        EXPECT_EQ(int(seen.size()), steps);
        EXPECT_EQ(seen.back(), 1);
    }
}

} // namespace
