/*
 * Builds sounds as arrays of samples: sources write a wave sample by sample, and the `Wave`
 * methods return changed copies that are mixed with `add`. Much of it runs through `transformed`,
 * which hands a callback the samples in order, each with its progress through the wave.
 * Oscillators, filters and echoes keep their running state in variables captured by reference, so
 * that order matters. `Glide::at` turns progress into a pitch, cutoff or gain. Filters, sums and
 * decays shift the peak, so the struck, plucked and growling instruments finish with `level`.
 */
#include "content/kit/synth.h"

#include "engine/core/random.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace content::synth {
namespace {

using engine::kPi;
using engine::Random;

const float kRate = float(engine::Samples{}.rate);
/// After this many time constants a decay has lost 52 dB.
constexpr float kDecayDepth = 6;
/// The shortest fade that does not click.
constexpr float kEdge = 0.002f;

std::size_t countOf(float time) {
    return std::size_t(std::lround(std::max(time, 0.f) * kRate));
}

Wave silence(float length) {
    return {{std::vector<float>(countOf(length))}};
}

/// Replaces each sample, in order, with `change(sample, progress)`.
template <class Change>
Wave transformed(Wave wave, Change change) {
    const float step = 1 / float(wave.values.size());
    for (std::size_t i = 0; i < wave.values.size(); ++i)
        wave.values[i] = change(wave.values[i], float(i) * step);
    return wave;
}

/// `shape(phase, phaseStep)` draws one cycle as the phase runs from 0 to 1.
template <class Shape>
Wave oscillator(float length, const Glide& hertz, Shape shape) {
    double phase = 0;
    return transformed(silence(length), [&](float, float progress) {
        const float step = hertz.at(progress) / kRate;
        const float value = shape(float(phase), step);
        // Adding up steps, instead of multiplying time by frequency, lets the pitch glide without
        // a jump in phase. At a rate of 48000, 480 Hz would advance 0.01 a sample.
        phase += step;
        phase -= std::floor(phase);
        return value;
    });
}

/// A rising ramp whose jump is rounded off, or it would fold back as a whistle.
float ramp(float phase, float step) {
    const float plain = 2 * phase - 1;
    // Both corrections bring the ramp to 0 at the wrap: phase 0 gives -1 + 1, and a phase just
    // below 1 gives 1 - 1. They fade out one step away from the jump.
    if (phase < step) return plain + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return plain - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return plain;
}

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable while it is swept.
Wave filtered(const Wave& wave, const Glide& hertz, float resonance, float Bands::* output) {
    constexpr int kRetuneInterval = 16;
    const float damping = 1 / resonance;
    float tuning = 0, bandState = 0, lowState = 0;
    int sample = 0;
    return transformed(wave, [&](float value, float progress) {
        // `tan` is worked out once in 16 samples, starting with the first, so `tuning` is set
        // before its first use. The clamp keeps the cutoff under half the rate, where `tan` would
        // blow up.
        if (sample++ % kRetuneInterval == 0)
            tuning = std::tan(kPi * std::clamp(hertz.at(progress) / kRate, 0.0002f, 0.48f));
        const float band = (bandState + tuning * (value - lowState)) / (1 + tuning * (tuning + damping));
        const float low = lowState + tuning * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return Bands{low, band * damping, value - damping * band - low}.*output;
    });
}

Wave ringing(float length, float hertz, float time) {
    // A partial at or above half the rate would fold back to a false pitch, so it becomes an empty
    // wave, which adds nothing to a sum.
    return hertz < kRate / 2 ? sine(std::min(length, time), hertz).decay(time) : Wave{};
}

/// One wall of a room: an echo that loses its highs on every bounce.
Wave bounced(const Wave& wave, float delay, float time) {
    constexpr float kAbsorption = 0.45f;
    // Set per delay so that walls of different length die away together: after `time / delay`
    // bounces the feedbacks multiply to exp(-6), before absorption takes its share.
    const float feedback = std::exp(-kDecayDepth * delay / time);
    std::vector<float> line(countOf(delay));
    std::size_t head = 0;
    float dulled = 0;
    return transformed(wave, [&](float value, float) {
        const float out = line[head];
        dulled = engine::blend(out, dulled, kAbsorption);
        line[head] = value + dulled * feedback;
        head = (head + 1) % line.size();
        return out;
    });
}

/// Smears echoes into a wash without colouring them.
Wave diffused(const Wave& wave, float delay) {
    constexpr float kSpread = 0.6f;
    std::vector<float> line(countOf(delay));
    std::size_t head = 0;
    return transformed(wave, [&](float value, float) {
        // An all-pass: the negative direct part and the feedback share one `kSpread`, which is
        // what keeps all frequencies equally strong. Changing only one of them would colour the
        // sound.
        const float out = line[head] - kSpread * value;
        line[head] = value + kSpread * out;
        head = (head + 1) % line.size();
        return out;
    });
}

} // namespace

float Glide::at(float progress) const {
    // With points {0, 1, 0}, a progress of 0.25 gives place 0.5, halfway from the first to the
    // second. Progress 1, or a single point, leaves no next point and returns the last.
    const float place = engine::clamp01(progress) * float(points_.size() - 1);
    const auto index = std::size_t(place);
    if (index + 1 >= points_.size()) return points_.back();
    return engine::blend(points_[index], points_[index + 1], place - float(index));
}

Wave Wave::lowPass(const Glide& hertz, float resonance) const {
    return filtered(*this, hertz, resonance, &Bands::low);
}

Wave Wave::highPass(const Glide& hertz, float resonance) const {
    return filtered(*this, hertz, resonance, &Bands::high);
}

Wave Wave::bandPass(const Glide& hertz, float resonance) const {
    return filtered(*this, hertz, resonance, &Bands::band);
}

Wave Wave::mouth(Vowel from, Vowel to, float size) const {
    constexpr float kFormants[][3] = {
        {730, 1090, 2440}, {530, 1840, 2480}, {290, 2290, 3010}, {520, 840, 2410}, {320, 800, 2240}};
    constexpr float kStrengths[] = {1, 0.7f, 0.4f};
    Wave spoken;
    // Each band is cut from the original wave and the three are summed; chaining them would leave
    // almost nothing. The enum values pick the rows, so both must keep the same order. A `size` of
    // 2 halves 730 to 365.
    for (int i = 0; i < 3; ++i)
        spoken.add(bandPass({kFormants[int(from)][i] / size, kFormants[int(to)][i] / size}, 6) *
                   kStrengths[i]);
    return spoken.level(1);
}

Wave Wave::decay(float time) const {
    const float factor = std::exp(-kDecayDepth / (time * kRate));
    constexpr float kInaudible = 1e-6f;
    float gain = 1;
    // `gain` shrinks by the same factor each sample and reaches exp(-6) at `time`. Once it is
    // below `kInaudible`, after about 2.3 times `time`, the output is exactly 0.
    const auto fall = [&](float value, float) { return gain < kInaudible ? 0 : value * (gain *= factor); };
    return transformed(*this, fall).fade(std::min(kEdge, time / 20), kEdge);
}

Wave Wave::fade(float in, float out) const {
    const float length = seconds();
    const auto eased = [](float time, float span) {
        // A span of 0 returns 1 before `smoothstep` could divide by it, so a fade of 0 leaves that
        // end alone.
        return time >= span ? 1 : glm::smoothstep(0.f, span, time);
    };
    return transformed(*this, [&](float value, float progress) {
        return value * eased(progress * length, in) * eased((1 - progress) * length, out);
    });
}

Wave Wave::swell(const Glide& gain) const {
    return transformed(*this, [&](float value, float progress) { return value * gain.at(progress); });
}

Wave Wave::tremolo(const Glide& hertz, float depth) const {
    Wave shaken = sine(seconds(), hertz);
    // Going through seconds and back may round to another count, so the sine is matched to
    // `values`. Where it is 1 the gain is 1, and where it is -1 the gain is 1 - depth.
    shaken.values.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        shaken.values[i] = values[i] * (1 - depth * (1 - shaken.values[i]) / 2);
    return shaken;
}

Wave Wave::level(float peak) const {
    float highest = 0;
    for (const float value : values) highest = std::max(highest, std::abs(value));
    return highest > 0 ? *this * (peak / highest) : *this;
}

Wave Wave::distorted(float drive) const {
    return transformed(level(drive), [&](float value, float) { return std::tanh(value); }).level(1);
}

Wave Wave::pitched(float ratio) const {
    Wave played;
    // A ratio of 2 reads every second sample: half as long, an octave up. It stops where there is
    // no next sample to blend with.
    for (double place = 0; place + 1 < double(values.size()); place += ratio) {
        const auto index = std::size_t(place);
        played.values.push_back(
            engine::blend(values[index], values[index + 1], float(place - double(index))));
    }
    return played;
}

Wave Wave::echo(float delay, float feedback) const {
    constexpr float kFaintest = 0.01f, kLongestFeedback = 0.9f;
    // The cap makes the loop below end soon: a feedback of 0.4 yields 6 copies, and 0.9 yields 44.
    feedback = std::min(feedback, kLongestFeedback);
    Wave sum;
    float at = 0;
    for (float gain = 1; gain > kFaintest; gain *= feedback, at += delay) sum.add(*this * gain, at);
    return sum;
}

Wave Wave::room(float time, float wet) const {
    // The silence gives the echoes `time` seconds to ring on, since `transformed` never lengthens
    // a wave.
    const Wave dry = *this + silence(seconds() + time);
    Wave walls;
    for (const float delay : {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f})
        walls.add(bounced(dry, delay, time));
    return dry + diffused(diffused(walls, 0.0051f), 0.0017f).fade(0, time / 4) * (wet / 2);
}

Wave Wave::after(float time) const {
    return Wave{}.add(*this, time);
}

Wave Wave::repeated(int count, float interval) const {
    Wave sum;
    for (int i = 0; i < count; ++i) sum.add(*this, float(i) * interval);
    return sum;
}

Wave Wave::looped(float overlap) const {
    const std::size_t shared = std::min(countOf(overlap), values.size() / 2);
    const std::size_t length = values.size() - shared;
    Wave loop = *this;
    for (std::size_t i = 0; i < shared; ++i) {
        // Sine and cosine keep the power even through the fade. At i = 0 only values[length] is
        // heard, the sample that followed the loop's last one, so the seam is continuous.
        const float turn = kPi / 2 * float(i) / float(shared);
        loop.values[i] = values[i] * std::sin(turn) + values[length + i] * std::cos(turn);
    }
    loop.values.resize(length);
    return loop;
}

Wave Wave::wrapped(float length) const {
    Wave loop = silence(length);
    for (std::size_t i = 0; i < values.size(); ++i) loop.values[i % loop.values.size()] += values[i];
    return loop;
}

Wave& Wave::add(const Wave& layer, float at) {
    const std::size_t start = countOf(at), count = layer.values.size();
    values.resize(std::max(values.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) values[start + i] += layer.values[i];
    return *this;
}

Wave operator+(Wave a, const Wave& b) {
    a.add(b);
    return a;
}

Wave operator*(Wave wave, float gain) {
    for (float& value : wave.values) value *= gain;
    return wave;
}

Wave sine(float length, const Glide& hertz) {
    return oscillator(length, hertz, [](float phase, float) { return std::sin(2 * kPi * phase); });
}

Wave triangle(float length, const Glide& hertz) {
    return oscillator(length, hertz, [](float phase, float) { return 4 * std::abs(phase - 0.5f) - 1; });
}

Wave saw(float length, const Glide& hertz) {
    return oscillator(length, hertz, ramp);
}

Wave square(float length, const Glide& hertz) {
    return oscillator(length, hertz, [](float phase, float step) {
        // Two ramps half a cycle apart differ by -1 in the first half and 1 in the second, and
        // both jumps are already rounded.
        return ramp(phase, step) - ramp(glm::fract(phase + 0.5f), step);
    });
}

Wave noise(float length, int seed) {
    Random random(seed);
    return transformed(silence(length), [&](float, float) { return random.real(-1, 1); });
}

Wave rumble(float length, float hertz, int seed) {
    constexpr float kBelowHearing = 22;
    return noise(length, seed).lowPass(hertz).highPass(kBelowHearing).level(1);
}

Wave crackle(float length, const Glide& ticksPerSecond, int seed) {
    constexpr float kTickFall = 0.9f, kFloor = 1e-6f;
    Random random(seed);
    float strength = 0;
    return transformed(silence(length), [&](float, float progress) {
        // The chance per sample is ticks per second over rate. A tick restarts `strength` at 0.09
        // to 1, and it falls to a hundredth of that in about 44 samples.
        if (random.chance(ticksPerSecond.at(progress) / kRate))
            strength = std::pow(random.real(0.3f, 1), 2.f);
        strength = std::max(strength * kTickFall, kFloor);
        return strength * random.real(-1, 1);
    });
}

Wave thud(float length, float hertz) {
    const Wave body = sine(length, {hertz * 1.7f, hertz, hertz * 0.85f, hertz * 0.75f, hertz * 0.7f});
    // Small speakers have no bass: the knock is what they play.
    const Wave knock = noise(length).bandPass(hertz * 5, 1).decay(length / 3).level(0.5f);
    return (body.decay(length) + knock).level(1);
}

Wave metal(float length, float hertz, int seed) {
    constexpr int kModes = 12;
    // The order of the random draws fixes the sound of a seed: moving or adding one changes what
    // the seeds in use sound like.
    Random random(seed);
    Wave struck = noise(0.02f, seed).highPass(hertz * 2).decay(0.015f);
    float ratio = 1;
    for (int mode = 0; mode < kModes; ++mode) {
        const float height = 1 + 0.3f * float(mode);
        const float time = length * random.real(0.7f, 1) / std::sqrt(height);
        struck.add(ringing(length, hertz * ratio, time) * (random.real(0.4f, 1) / height));
        ratio += random.real(0.25f, 0.8f) * std::sqrt(ratio);
    }
    return (struck + silence(length)).level(1);
}

Wave chime(float length, float hertz) {
    // The second partial is 0.4% sharp and beats against the first: at 500 Hz, twice a second.
    return (ringing(length, hertz, length) + ringing(length, hertz * 1.004f, length * 0.8f) * 0.4f +
            ringing(length, hertz * 2.76f, length * 0.4f) * 0.3f +
            ringing(length, hertz * 5.4f, length * 0.15f) * 0.15f)
        .level(1);
}

Wave pluck(float length, float hertz) {
    return saw(length, hertz).lowPass({hertz * 9, hertz * 3, hertz * 2, hertz}, 1).decay(length).level(1);
}

Wave growl(float length, const Glide& hertz, float roughness, int seed) {
    Random random(seed);
    float phase = 0, detune = 1, strength = 1;
    const auto cords = [&](float, float progress) {
        const float step = hertz.at(progress) * detune / kRate;
        phase += step;
        // No two beats of a throat are alike.
        if (phase >= 1) {
            // Pitch and strength are redrawn only as the phase wraps, so a cycle keeps one of each
            // from start to end.
            phase -= 1;
            detune = 1 + (0.01f + 0.2f * roughness) * random.real(-1, 1);
            strength = 1 - 0.8f * roughness * random.real();
        }
        const float breath = random.real(-1, 1) * (0.05f + 0.5f * roughness) * phase;
        return (ramp(phase, step) + breath) * strength;
    };
    return transformed(silence(length), cords).level(1);
}

float note(std::string_view name) {
    // A letter's position is its semitone above C: the gaps stand for the black keys, and A is at
    // 9.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const std::size_t letter = name.size() < 2 ? kScale.npos : kScale.find(name[0]);
    if (letter == kScale.npos) throw std::invalid_argument("not a note: " + std::string(name));
    // "Bb3" is 3 * 12 + 11 - 1 = 46, eleven below A4 at 57, so about 233 Hz. The octave is the
    // last character, a single digit.
    const int semitone = (name.back() - '0') * 12 + int(letter) + (name[1] == '#') - (name[1] == 'b');
    return 440 * std::exp2(float(semitone - kConcertA) / 12);
}

Wave melody(std::string_view notes, float beat, Wave (*instrument)(float, float), float ring) {
    std::vector<std::string_view> beats;
    while (!notes.empty()) {
        const std::string_view word = notes.substr(0, notes.find(' '));
        if (!word.empty()) beats.push_back(word);
        notes.remove_prefix(std::min(word.size() + 1, notes.size()));
    }
    Wave tune = silence(float(beats.size()) * beat);
    // With beats of 0.5 and a ring of 0.3, "C4 - . E4" plays C4 for 1.3 s at 0 and E4 for 0.8 s at
    // 1.5. A "-" in first place holds nothing, and `note` throws on it.
    for (std::size_t start = 0, end = 1; start < beats.size(); start = end++) {
        while (end < beats.size() && beats[end] == "-") ++end;
        if (beats[start] == ".") continue;
        tune.add(instrument(float(end - start) * beat + ring, note(beats[start])), float(start) * beat);
    }
    return tune;
}

} // namespace content::synth
