/*
 * Composes the shared sounds in code, from short noises, tones and thuds that are delayed, scaled
 * and added up. Private helpers provide the parts that recur, such as a snap, a footfall or a
 * latch; the public functions layer them and set the overall level as their last step. Nothing is
 * kept between calls. Lengths and delays are in seconds, pitches in hertz.
 */
#include "content/kit/sounds.h"

#include "content/kit/synth.h"

namespace content::sounds {
namespace {

using namespace synth;

/// A small mechanism snapping over.
Wave snap(float hertz, int seed) {
    // All three layers follow one pitch: 900 rings at 900, hisses around 1800 and thuds at 150.
    return metal(0.05f, hertz, seed) * 0.5f + noise(0.03f, seed).bandPass(hertz * 2).decay(0.02f).level(1) +
           thud(0.05f, hertz / 6) * 0.6f;
}

/// The note of an old console's loudspeaker.
Wave consoleNote(float length, float hertz) {
    return pluck(length, hertz) * 0.5f + chime(length, hertz);
}

Wave footfall(Ground ground, int seed) {
    // Shifts every pitch a little by seed, in five steps from 1 to 1.2, so that takes differ.
    // Seeds 1 to 4 give 1.05, 1.1, 1.15 and 1.2.
    const float weight = 1 + 0.05f * float(seed % 5);
    switch (ground) {
    case Ground::Metal:
        return thud(0.12f, 85 * weight) + metal(0.3f, 170 * weight, seed) * 0.6f +
               metal(0.09f, 900 * weight, seed + 1) * 0.2f;
    case Ground::Concrete:
        return thud(0.08f, 95 * weight) +
               noise(0.08f, seed).bandPass(1300 * weight, 0.9f).decay(0.06f).level(0.7f) +
               crackle(0.1f, {500, 0}, seed).highPass(2500).fade(0, 0.05f).level(0.15f);
    case Ground::Gravel:
        return thud(0.1f, 70 * weight) * 0.6f + crackle(0.22f, {1800, 700, 80}, seed)
                                                    .bandPass(2000 * weight, 0.6f)
                                                    .fade(0.015f, 0.18f)
                                                    .level(0.9f);
    case Ground::Grass:
        return thud(0.11f, 62 * weight) * 0.6f +
               noise(0.2f, seed).bandPass({3600, 2000}, 0.8f).fade(0.03f, 0.17f).level(0.25f) +
               crackle(0.16f, 250, seed).highPass(3000).fade(0.01f, 0.1f).level(0.2f);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Ground and take are template arguments so that each take is a function without parameters, which
// the list in `takes` can name.
template <Ground ground, int take>
Samples footstep() {
    const Wave heel = footfall(ground, take), toe = footfall(ground, take + 7).highPass(200);
    // The toe follows the heel later in each take, from 0.063 in the first to 0.087 in the fourth.
    // Its seed lies 7 further on, so it also differs in pitch from its heel.
    return (heel + toe.after(0.055f + 0.008f * take) * 0.45f).room(0.15f, 0.12f).level(0.5f);
}

template <Ground ground>
std::vector<Sound> takes() {
    return {footstep<ground, 1>, footstep<ground, 2>, footstep<ground, 3>, footstep<ground, 4>};
}

Wave suitRustle(float length, int seed) {
    return noise(length, seed)
        .bandPass({900, 2200, 1200}, 0.8f)
        .tremolo(31, 0.5f)
        .fade(0.03f, length * 0.7f)
        .level(1);
}

/// Heard from inside the helmet.
Wave grunt(float length, float hertz) {
    // The pitch rises a little and then sinks below its start: 150 goes to 172.5, 135 and 105.
    return growl(length, {hertz, hertz * 1.15f, hertz * 0.9f, hertz * 0.7f}, 0.35f)
        .mouth(Vowel::Ah, Vowel::Oo)
        .lowPass(2200)
        .fade(0.015f, length * 0.6f);
}

// Shared by the motor and both door sounds, so that the latches move along when the travel time
// changes.
constexpr float kDoorTravel = 0.9f;

Wave hydraulics(const Glide& motorHertz) {
    const Wave motor = saw(kDoorTravel, motorHertz).lowPass(900, 2).tremolo(23, 0.3f).level(0.35f);
    return (motor + rumble(kDoorTravel, 220) * 0.4f).fade(0.1f, 0.1f);
}

Wave airRelease(float length) {
    return noise(length).bandPass({5200, 2600}, 1).fade(0.02f, length * 0.9f).level(0.5f);
}

Wave heavyLatch(int seed) {
    return thud(0.3f, 60) + metal(0.7f, 130, seed) * 0.7f + snap(900, seed) * 0.3f;
}

Wave padNote(float length, float hertz) {
    // The two saws are slightly out of tune and beat slowly against each other: around 100 hertz
    // they lie 0.6 apart.
    const Wave reeds = saw(length, hertz * 0.997f) + saw(length, hertz * 1.003f);
    return reeds.lowPass({hertz * 1.5f, hertz * 4, hertz * 1.5f}).fade(length * 0.4f, length * 0.45f);
}

} // namespace

Samples click() {
    return (snap(1900, 3) + consoleNote(0.09f, note("A5")) * 0.25f).room(0.1f, 0.1f).level(0.35f);
}

Samples notice() {
    return melody("D5 A5", 0.11f, consoleNote, 0.6f).room(0.6f).level(0.4f);
}

Samples error() {
    // The tones lie 8 hertz apart, and their beating makes the buzz rough.
    const Wave buzz = (square(0.13f, 139) + saw(0.13f, 147)).lowPass(1100, 2).fade(0.005f, 0.04f);
    return (snap(900, 5) + buzz.repeated(2, 0.17f) * 0.5f).room(0.2f).level(0.4f);
}

std::vector<Sound> footsteps(Ground ground) {
    // Picks the template for a ground known only at run time. A new kind of ground needs a case
    // here and one in footfall.
    switch (ground) {
    case Ground::Metal: return takes<Ground::Metal>();
    case Ground::Concrete: return takes<Ground::Concrete>();
    case Ground::Gravel: return takes<Ground::Gravel>();
    case Ground::Grass: return takes<Ground::Grass>();
    }
    return {};
}

Samples jump() {
    const Wave breath = noise(0.18f).mouth(Vowel::Oo, Vowel::Ah).fade(0.03f, 0.13f);
    return (thud(0.09f, 90) * 0.7f + suitRustle(0.25f, 2) * 0.5f + breath * 0.4f).level(0.35f);
}

Samples land() {
    // Two feet, 0.035 apart. Seeds 2 and 5 give them different weights, 1.1 and 1.
    const Wave boots = footfall(Ground::Concrete, 2) + footfall(Ground::Concrete, 5).after(0.035f);
    const Wave buckles = metal(0.12f, 2100, 6).repeated(2, 0.06f).after(0.05f);
    return (thud(0.25f, 60) + boots * 0.6f + suitRustle(0.3f, 3) * 0.3f + buckles * 0.08f).level(0.6f);
}

Samples fallDamage() {
    const Wave crack = crackle(0.12f, {900, 100}, 4).bandPass(1700, 1).fade(0, 0.06f).level(1);
    // The layers start one after another: the thud at once, the crack at 0.015, the voice at 0.07.
    return (thud(0.4f, 52).distorted(3) + crack.after(0.015f) + grunt(0.4f, 125).after(0.07f) * 0.7f)
        .room(0.25f)
        .level(0.85f);
}

Samples hurt() {
    const Wave blow = thud(0.18f, 85).distorted(2) + noise(0.08f).bandPass(1100).decay(0.07f).level(0.7f);
    return (blow + grunt(0.28f, 150).after(0.03f)).room(0.15f).level(0.7f);
}

Samples heartbeat() {
    // The second beat is higher, shorter and softer than the first. A period of 0.8 makes 75
    // double beats a minute.
    const Wave beats = thud(0.22f, 52) + thud(0.18f, 62).after(0.24f) * 0.7f;
    return beats.distorted(2).lowPass(260).wrapped(0.8f).level(0.7f);
}

Samples ladderRung() {
    return (metal(0.4f, 430, 11) * 0.7f + thud(0.08f, 120) + suitRustle(0.18f, 5) * 0.15f)
        .room(0.2f)
        .level(0.45f);
}

Samples buttonPress() {
    return (snap(800, 7) + thud(0.08f, 130) * 0.7f + snap(1200, 8).after(0.11f) * 0.5f)
        .room(0.15f)
        .level(0.5f);
}

Samples switchFlip() {
    return (snap(2300, 9) * 0.4f + snap(1400, 10).after(0.025f)).room(0.15f).level(0.5f);
}

Samples shipDoorOpen() {
    const Wave travel = hydraulics({70, 105, 112, 95}).after(0.1f);
    // The motor starts at 0.1 and runs until 1.0, so the second latch, at 0.9, falls into its
    // fading end.
    return (heavyLatch(2) * 0.6f + airRelease(0.8f) + travel + heavyLatch(3).after(kDoorTravel) * 0.4f)
        .room(0.6f)
        .level(0.7f);
}

Samples shipDoorClose() {
    const Wave seal = heavyLatch(4) + airRelease(0.5f).after(0.12f) * 0.7f;
    // The seal starts at 0.85, just before the motor stops at 0.9, which leaves no gap between
    // them. The motor's pitch falls here, where it rises on opening.
    return (snap(700, 2) * 0.3f + hydraulics({110, 100, 92, 66}) + seal.after(kDoorTravel - 0.05f))
        .room(0.6f)
        .level(0.8f);
}

Samples shipHumLoop() {
    // Every tone fits a whole number of cycles into the loop.
    constexpr float kLength = 4, kOverlap = 0.5f;
    // With a length of 4, frequencies must be multiples of 0.25: 110.25 makes 441 cycles and 329.5
    // makes 1318. The tremolo counts too, with 2.
    const Wave mains = sine(kLength, 55) + sine(kLength, 110.25f) * 0.5f + sine(kLength, 165) * 0.25f +
                       sine(kLength, 329.5f).tremolo(0.5f, 0.6f) * 0.07f;
    // Noise has no cycles to match, so it is made longer by the overlap that `looped` uses to join
    // its ends.
    const Wave vents =
        rumble(kLength + kOverlap, 160) + noise(kLength + kOverlap, 2).bandPass(750, 0.8f) * 0.25f;
    return (mains * 0.4f + vents.looped(kOverlap)).level(0.35f);
}

Samples menuMusicLoop() {
    // A bar lasts 6 seconds and the whole loop four bars, 24 seconds. Each layer below has to fit
    // that length.
    constexpr float kBeat = 0.75f, kBar = 8 * kBeat, kOverhang = 2.5f;
    Wave pad;
    // Each line holds one note a bar, and together they stack into chords: D2, A2 and F3 in the
    // first bar.
    for (const char* line : {"D2 Bb1 G2 A1", "A2 F2 D3 E3", "F3 D3 Bb3 C#3"})
        pad.add(melody(line, kBar, padNote, kOverhang));
    // The 32 entries of one beat each fill the four bars, so a change must keep their number.
    const Wave bells =
        melody("D5 - . A4 F5 - E5 .  D5 - - . F4 - A4 .  Bb4 - . D5 G5 - F5 .  E5 - - . C#5 - A4 .", kBeat,
               chime, 1.5f);
    const Wave pulse =
        (thud(0.5f, 48) + thud(0.4f, 48).after(kBeat / 2) * 0.5f).lowPass(300).repeated(8, kBar / 2);
    // Sounds on the last beat of the first and third bars, at 5.25 and 17.25.
    const Wave farClank = metal(2, 147, 5).lowPass(1400).after(kBar - kBeat).repeated(2, 2 * kBar);
    // Echo and room ring on past the end, so wrapping to the loop's length has to come after them.
    return (pad.level(0.6f) + bells.echo(1.5f * kBeat, 0.3f).level(0.35f) + pulse * 0.35f + farClank * 0.18f)
        .room(2.5f, 0.3f)
        .wrapped(4 * kBar)
        .level(0.55f);
}

} // namespace content::sounds
