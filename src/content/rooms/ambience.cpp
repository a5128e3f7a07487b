/*
 * Synthesises the facility's background loops by adding up simple waves, filtering them and
 * closing the ends into a loop. Steady sounds are closed with `looped`; sparse ones, whose echoes
 * run past the end, with `wrapped`.
 */
#include "content/rooms/ambience.h"

#include "content/kit/synth.h"

namespace content::sounds {
using namespace synth;
using engine::Samples;

// The drone is made one second longer than `kLength`, to match `looped(1)`. The knocks fall at 3,
// 3.42, 3.84 and 15.5 seconds and the groan at 9.
Samples facilityLoop() {
    constexpr float kLength = 19;
    const Wave drone =
        (rumble(kLength + 1, 70).level(1) + sine(kLength + 1, 49).tremolo(0.2f, 0.6f) * 0.3f).looped(1);
    const Wave knocks = metal(0.8f, 140, 3).repeated(3, 0.42f).after(3) + metal(1.2f, 95, 8).after(15.5f);
    const Wave groan =
        growl(2.2f, {34, 47, 29}, 0.7f).bandPass({300, 520, 260}, 5).fade(0.7f, 1).level(0.6f).after(9);
    return (drone + (knocks + groan).lowPass(900).room(2.5f, 0.7f).level(0.5f).wrapped(kLength)).level(0.4f);
}

Samples mainsHumLoop() {
    const Wave buzz = saw(2.25f, 100).lowPass(900, 2).tremolo(2, 0.2f) * 0.4f;
    return (sine(2.25f, 52) * 0.6f + buzz + crackle(2.25f, 9).highPass(3000).level(0.15f))
        .looped()
        .level(0.35f);
}

Samples steamLoop() {
    return (noise(4.25f).bandPass(3800, 0.8f).tremolo(0.5f, 0.5f).level(0.4f) +
            rumble(4.25f, 160).level(0.6f))
        .looped()
        .level(0.35f);
}

// Each drop glides upwards, the first from 760 to 1672 hertz. They fall at 0, 1.3 and 2.9 seconds
// of 4.2.
Samples dripLoop() {
    const auto drop = [](float hertz) { return sine(0.09f, {hertz, hertz * 2.2f}).decay(0.07f); };
    return (drop(760) + drop(930).after(1.3f) * 0.6f + drop(700).after(2.9f) * 0.8f)
        .room(1.1f, 0.5f)
        .wrapped(4.2f)
        .level(0.35f);
}

Samples turbineLoop() {
    const Wave whine = sine(3.25f, 612) * 0.06f + triangle(3.25f, 204) * 0.15f;
    return (rumble(3.25f, 130).tremolo(7, 0.5f).level(0.8f) + whine).looped().level(0.45f);
}

// The band starts and ends at 170, so its pitch agrees at the seam.
Samples draughtLoop() {
    return noise(7).bandPass({170, 290, 200, 340, 170}, 7).looped(1).level(0.4f);
}

} // namespace content::sounds
