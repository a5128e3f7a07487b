/*
 * Checks that clips move objects as keyed and that an Animator switches, blends and layers its
 * states. The fixture hangs an arm and a lamp under the animator's object; a test adds states,
 * steps the runtime and reads the poses back. Callbacks from clips and states append words to one
 * string, so that its text proves both their number and their order.
 */
#include "engine/anim/animator.h"
#include "rig/test_runtime.h"

namespace rig {
namespace {

class Animation : public testing::Test {
protected:
    Animation() { arm.setLocalPosition(kUp); }

    /// Holds the arm at x.
    Clip armAt(float x) { return Clip(1).looping().position(arm, {{0, {x, 0, 0}}}); }
    std::function<void()> note(std::string word) {
        return [this, word] { story += word + " "; };
    }

    // The order of these members matters: each reference is initialised from one declared above
    // it.
    TestRuntime runtime;
    Animator& animator = runtime.makeWith<Animator>();
    Object& arm = animator.object().addChild("arm");
    Object& lamp = animator.object().addChild("lamp");
    std::string story;
};

TEST_F(Animation, PlaysEveryKindOfTrackAndRestsWhatTheNextStateDoesNotKey) {
    float glow = 0;
    animator.addState("wave", Clip()
                                  .offset(arm, {{0, {}}, {1, {4, 0, 0}}}, Ease::Linear)
                                  .turn(arm, {{0, {}}, {1, {0, 540, 0}}})
                                  .scale(lamp, {{0, Vec3(1)}, {1, Vec3(3)}})
                                  .activity(lamp, {{0, true}, {0.3f, false}})
                                  .value(makeDial(7, [&](float value) { glow = value; }), {{0, 0}, {1, 2}}));
    animator.addState("rest");
    runtime.wait(0.5f);
    // Half way, the offset adds (2, 0, 0) to the arm's own (0, 1, 0), and the turn stands at 270
    // degrees. Blending between plain orientations would take 540 for 180 and face the arm the
    // other way, at 90.
    EXPECT_THAT(arm.localPosition(), IsNear({2, 1, 0}));
    EXPECT_THAT(arm.forward(), IsNear(-kRight));
    EXPECT_THAT(lamp.localScale(), IsNear(Vec3(2)));
    EXPECT_FALSE(lamp.isActive());
    EXPECT_NEAR(glow, 1, 0.001f);

    // Two tracks of the running state lose their target here; the frames after it must cope, and
    // the arm and the dial still return to rest.
    lamp.destroy();
    runtime.frames();
    animator.play("rest");
    runtime.frames();
    EXPECT_THAT(arm.localPosition(), IsNear(kUp));
    EXPECT_THAT(arm.forward(), IsNear(kForward));
    EXPECT_EQ(glow, 7);
}

TEST_F(Animation, SmoothKeysNeitherOvershootNorHaltAtTheSeamOfALoop) {
    Clip sway;
    sway.looping().offset(arm, {{0, {}}, {0.1f, kUp}, {0.9f, kDown}, {1, {}}});
    const auto height = [&](float time) { return sway.sample(sway.tracks()[0], time).y; };
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(std::abs(height(time)), 1.0001f);
    // The curve rises 1 in the first 0.1 s, so a speed kept through the seam gives 0.01 after
    // 0.001 s. A curve that halts at its keys would give almost 0.
    EXPECT_NEAR(height(0.001f), 0.01f, 0.001f);
    EXPECT_NEAR(height(0.999f), -0.01f, 0.001f);
}

TEST_F(Animation, AnInterruptedCrossFadeGoesOnFromWhereItWas) {
    animator.addState("a", armAt(0));
    animator.addState("b", armAt(10)).onTrigger("b", 1);
    animator.addState("c", armAt(-10)).onTrigger("c", 1);
    animator.setTrigger("b");
    runtime.wait(0.5f);
    EXPECT_NEAR(arm.localPosition().x, 5, 0.01f);
    animator.setTrigger("c");
    runtime.frames();
    // The new fade sets out from the blend at 5; setting out from b's own pose would jump to 10.
    EXPECT_NEAR(arm.localPosition().x, 5, 0.2f);
    runtime.wait(1);
    EXPECT_EQ(arm.localPosition().x, -10);
}

TEST_F(Animation, ATriggerWaitsForItsStateAndOnlyRestartsWhatDoesNotLoop) {
    animator.addState("idle", armAt(0)).onTrigger("idle").onEnter(note("idle"));
    animator.addState("raise", Clip(0.5f)).onTrigger("raise").then("hold").onExit(note("raised"));
    animator.addState("hold", armAt(1));
    animator.addState("strike", Clip(0.5f)).onTrigger("strike", 0, {"hold"}).onEnter(note("strike"));
    // Idle loops, so its trigger does not enter it again. Strike is asked for at 0.8 s but waits
    // for hold. Raise starts at 1.2 s, is restarted at 1.6 s and ends at 2.1 s, which makes two
    // exits, and then hold lets strike go.
    for (const char* trigger : {"unknown", "idle", "strike", "raise", "raise"}) {
        animator.setTrigger(trigger);
        runtime.wait(0.4f);
    }
    EXPECT_EQ(animator.currentState(), "raise");
    runtime.wait(0.2f);
    EXPECT_EQ(story, "idle raised raised strike ");

    animator.setTrigger("idle");
    animator.resetTrigger("idle");
    runtime.frames();
    EXPECT_EQ(animator.currentState(), "strike");
    animator.rebind();
    EXPECT_EQ(arm.localPosition(), Vec3());
}

TEST_F(Animation, EventsComeOnceALapAtAnySpeed) {
    animator.addState("climb", Clip(0.1f).looping().event(0, note("0")).event(0.05f, note("5")))
        .speedFrom("pace");
    // The words fit a frame of 0.02 s: pace 1 ends at 0.02, pace 10 runs on to 0.22 past 0.05,
    // 0.1, 0.15 and 0.2, and pace -2 goes back over 0 to 0.08, then over 0.05 to 0.04.
    const std::pair<float, const char*> cases[] = {{0, ""}, {1, "0 "},  {10, "5 0 5 0 "},
                                                   {0, ""}, {-2, "0 "}, {-2, "5 "}};
    for (const auto& [pace, expected] : cases) {
        animator.setFloat("pace", pace);
        runtime.frames();
        EXPECT_EQ(std::exchange(story, {}), expected) << pace;
    }
    animator.setFloat("pace", 3e38f);
    runtime.frames();
    EXPECT_THAT(std::ranges::count(story, '0'), testing::AllOf(testing::Ge(1), testing::Le(10)))
        << "once a lap, for at most a few laps a step";
}

TEST_F(Animation, ALayerOverridesOnlyWhatItKeys) {
    animator.addState("walk", armAt(2).position(lamp, {{0, kForward}}));
    animator.addState("carry", armAt(4), 1);
    animator.addState("empty hands", Clip(), 1).onTrigger("drop", 0);
    for (const float weight : {1.f, 0.f, 0.25f}) {
        animator.setLayerWeight(1, weight);
        runtime.frames();
        // The weight blends from the layer below: at 0.25 the arm is a quarter of the way from 2
        // to 4.
        EXPECT_EQ(arm.localPosition().x, 2 + 2 * weight);
        EXPECT_EQ(lamp.localPosition(), kForward);
    }
    animator.setTrigger("drop");
    runtime.frames();
    EXPECT_EQ(arm.localPosition().x, 2);
}

TEST_F(Animation, PausesWhenDisabledAndBeginsAnewWhenItsObjectComesBack) {
    animator.addState("show", Clip().position(arm, {{0, {}}, {1, kRight}}, Ease::Linear).event(1, [&] {
        animator.object().setActive(false);
    }));
    // Time stands still while disabled, so three waits of 0.2 s play only 0.4 s of the clip.
    for (const bool enabled : {true, false, true}) {
        animator.setEnabled(enabled);
        runtime.wait(0.2f);
    }
    EXPECT_NEAR(arm.localPosition().x, 0.4f, 0.001f);
    runtime.wait(1);
    ASSERT_FALSE(animator.isLive());
    animator.object().setActive(true);
    runtime.wait(0.1f);
    EXPECT_NEAR(arm.localPosition().x, 0.1f, 0.001f);
}

} // namespace
} // namespace rig
