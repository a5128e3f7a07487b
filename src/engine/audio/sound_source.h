#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/speakers.h"

namespace engine {

/// Plays sounds from its object's position. It runs in real time, and stops when it is no longer live.
class SoundSource : public Component {
public:
    Sound clip = nullptr;
    /// From 0 to 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// 0 is flat, the same wherever the listener is; 1 is wholly positional.
    float spatialBlend = 0;
    /// Full volume within this distance.
    float minDistance = 1;
    /// Silence beyond this distance.
    float maxDistance = 30;
    bool playOnEnable = false;
    bool mute = false;
    const MixerGroup* group = nullptr;

    /// Plays `clip` from its start. Does nothing unless the source is live.
    void play();
    /// Also ends what `playOnce` and `feed` have started.
    void stop();
    /// Whether what `play` started still runs. It follows the clock, audible or not.
    bool isPlaying() const;
    /// Plays a sound on top of whatever else this source is playing.
    void playOnce(Sound sound, float volumeScale = 1);

    /// Streaming: plays the piece after those fed before it, which must have the same rate.
    void feed(const Samples& piece);
    /// How much of what was fed has not been played.
    float secondsFedAhead() const { return stream_ ? stream_->secondsAhead() : 0; }

private:
    friend class Mixer;

    struct Playback {
        Sound sound = nullptr;
        float volumeScale = 1;
        float position = 0;
        bool hasBegun = false;
        /// Held only while it can be heard.
        std::unique_ptr<Speakers::Channel> channel;
    };

    void onEnable() override;
    void onDisable() override;

    void advance(float seconds);
    /// False once it is over.
    bool advance(Playback& playback, float seconds, bool looping, Hearing hearing);

    Mixer* mixer_ = nullptr;
    Playback main_;
    std::vector<Playback> oneShots_;
    std::unique_ptr<Speakers::Channel> stream_;
};

} // namespace engine
