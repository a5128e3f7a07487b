#pragma once

#include "engine/audio/samples.h"

#include <initializer_list>
#include <string_view>

/// Sounds are written as sums of layers, each a source followed by what is done to it:
///
///     Samples crateDrop() {
///         const Wave rattle = noise(0.3f).bandPass(900, 2).decay(0.2f).level(0.4f).after(0.02f);
///         return (thud(0.25f, 80) + rattle).room(0.4f).level(0.7f);
///     }
///
/// Times are in seconds and frequencies in hertz. The same seed gives the same sound. End with `level`: about
/// 0.3 for small sounds, 0.6 for most, 0.9 for blasts and screams.
namespace content::synth {

/// A value that passes through evenly spaced points over a wave's length: `440`, `{900, 200}`, `{0, 1, 0}`.
class Glide {
public:
    Glide(float constant) : points_{constant} {}
    Glide(std::initializer_list<float> points) : points_(points) {}

    float at(float progress) const;

private:
    std::vector<float> points_;
};

enum class Vowel { Ah, Eh, Ee, Oh, Oo };

/// Samples with the means to shape them. Each method returns a changed copy.
struct [[nodiscard]] Wave : engine::Samples {
    /// A `resonance` of 0.7 is neutral; at 10 the filter whistles.
    Wave lowPass(const Glide& hertz, float resonance = 0.7f) const;
    Wave highPass(const Glide& hertz, float resonance = 0.7f) const;
    Wave bandPass(const Glide& hertz, float resonance = 1.5f) const;
    /// Through a mouth that moves between two vowels. A `size` of 1 is a person's; 2 is a large beast's.
    Wave mouth(Vowel from, Vowel to, float size = 1) const;

    /// A sharp attack, and then all but silent after `time`.
    Wave decay(float time) const;
    Wave fade(float in, float out) const;
    Wave swell(const Glide& gain) const;
    /// A `depth` of 1 dips to silence. Fast rates rattle and buzz.
    Wave tremolo(const Glide& hertz, float depth = 1) const;
    /// Scaled so that its peak is `peak`.
    Wave level(float peak) const;

    /// A `drive` of 2 warms it; 20 tears it.
    Wave distorted(float drive) const;
    /// Played faster or slower, as a tape would be.
    Wave pitched(float ratio) const;
    Wave echo(float delay, float feedback = 0.4f) const;
    /// Reverberation that lasts `time` longer than the wave.
    Wave room(float time, float wet = 0.25f) const;

    /// Starts later; for placing a layer in a sum.
    Wave after(float time) const;
    Wave repeated(int count, float interval) const;
    /// A seamless loop of a steady sound: its last `overlap` seconds are faded into its start.
    Wave looped(float overlap = 0.25f) const;
    /// A seamless loop of a rhythm, exactly `length` long: what rings on past the end is heard at the start.
    Wave wrapped(float length) const;

    /// Mixes another wave in, and grows to hold it.
    Wave& add(const Wave& layer, float at = 0);
};

Wave operator+(Wave a, const Wave& b);
Wave operator*(Wave wave, float gain);

Wave sine(float length, const Glide& hertz);
Wave triangle(float length, const Glide& hertz);
Wave saw(float length, const Glide& hertz);
Wave square(float length, const Glide& hertz);

Wave noise(float length, int seed = 1);
/// Deep noise: engines, thunder, earth.
Wave rumble(float length, float hertz = 120, int seed = 1);
/// Scattered ticks: gravel, sparks, fire, ratchets.
Wave crackle(float length, const Glide& ticksPerSecond, int seed = 1);

/// A dull blow.
Wave thud(float length, float hertz);
/// Struck metal: about 120 Hz is a hull plate, 500 a pipe, 2500 a key. Each seed is another object.
Wave metal(float length, float hertz, int seed = 1);
/// A tuned bar or bell.
Wave chime(float length, float hertz);
/// A plucked string.
Wave pluck(float length, float hertz);
/// Vocal cords, to be put through a `mouth`. A `roughness` of 0 sings and 1 snarls; at 20 to 60 Hz it creaks.
Wave growl(float length, const Glide& hertz, float roughness = 0.5f, int seed = 1);

/// The frequency of a note such as "A4", "F#2" or "Bb3".
float note(std::string_view name);
/// Notes separated by spaces, one to a beat. "-" holds the note before it and "." is a rest.
Wave melody(std::string_view notes, float beat, Wave (*instrument)(float length, float hertz),
            float ring = 0.3f);

} // namespace content::synth
