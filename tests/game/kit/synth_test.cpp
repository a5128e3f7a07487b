/*
 * Measures synthesised samples: the pitch of a melody beat by beat, and the jump from the end of a
 * loop back to its start.
 */
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "rig/hearing.h"

namespace {
using namespace rig;
using namespace content;

TEST(Synth, AMelodyPlaysItsNotesInTuneAndOnTheirBeats) {
    const auto plain = [](float length, float hertz) { return synth::sine(length, hertz); };
    // Five beats of 0.1 s: "-" holds the A4 for another beat, "." is silent, and the double space
    // adds no beat.
    const Samples tune = synth::melody("A4 - . Bb3  C#5", 0.1f, plain, 0);
    const float expected[] = {440, 440, 0, 233.08f, 554.37f};
    ASSERT_NEAR(tune.seconds(), 0.5f, 0.001f);
    const int beatLength = tune.rate / 10;
    for (int i = 0; i < 5; ++i) {
        const auto start = tune.values.begin() + i * beatLength;
        // The comparison counts as 1 or 0: full strength for a note, none for the rest.
        EXPECT_NEAR(strengthAt({{start, start + beatLength}}, expected[i]), expected[i] > 0, 0.02f) << i;
    }
}

TEST(Synth, LoopsHaveNoClickAtTheirSeam) {
    for (const Sound sound : {sounds::shipHumLoop, sounds::menuMusicLoop, sounds::heartbeat}) {
        const Samples loop = sound();
        EXPECT_GT(loudness(loop), 0.02f);
        Samples steps;
        for (std::size_t i = 1; i < loop.values.size(); ++i)
            steps.values.push_back(loop.values[i] - loop.values[i - 1]);
        // The step over the seam is judged against the loop's own steps from sample to sample, so
        // a livelier sound may have a larger one.
        EXPECT_LT(std::abs(loop.values.front() - loop.values.back()), 4 * loudness(steps));
    }
}

} // namespace
