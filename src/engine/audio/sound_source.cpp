/*
 * Keeps the state of what a source plays: a main sound, one-shots on top of it and a stream.
 * Enabling registers it with the mixer, which calls `advance` at the end of each frame; that moves
 * the positions on, opens channels for what is audible and drops the others. As the position is
 * kept here and not in the device, a sound that fell silent comes back at the place it would have
 * reached.
 */
#include "engine/audio/sound_source.h"

namespace engine {

void SoundSource::play() {
    if (!mixer_) return;
    // Replacing the playback also drops its old channel. The new one opens in `advance`, not here.
    main_ = {.sound = clip};
}

void SoundSource::stop() {
    main_ = {};
    oneShots_.clear();
    stream_.reset();
}

bool SoundSource::isPlaying() const {
    if (!main_.sound) return false;
    // A length not yet known counts as endless, so a sound still being synthesised is playing.
    return loop || main_.position < mixer_->lengthOf(main_.sound).value_or(INFINITY);
}

void SoundSource::playOnce(Sound sound, float volumeScale) {
    // Without speakers `advance` returns before it retires one-shots, so they would pile up.
    if (sound && mixer_ && mixer_->speakers()) oneShots_.push_back({sound, volumeScale});
}

void SoundSource::feed(const Samples& piece) {
    if (!mixer_ || !mixer_->speakers() || piece.values.empty()) return;
    if (!stream_) stream_ = mixer_->speakers()->openChannel();
    if (!stream_) return;
    // Adjusting comes first because `append` may start the channel at once.
    stream_->adjust(mixer_->hear(*this));
    stream_->append(piece);
}

void SoundSource::onEnable() {
    mixer_ = &shared<Mixer>();
    mixer_->sources_.push_back(this);
    if (clip && mixer_->speakers()) mixer_->speakers()->prepare(clip);
    if (playOnEnable) play();
}

void SoundSource::onDisable() {
    stop();
    if (mixer_) std::erase(std::exchange(mixer_, nullptr)->sources_, this);
}

void SoundSource::advance(float seconds) {
    const bool mainRuns = main_.sound != nullptr;
    if (!mainRuns && oneShots_.empty() && !stream_) return;
    if (!mixer_->speakers()) {
        // Nothing is synthesised until somebody asks whether it still plays.
        main_.position += seconds * pitch;
        return;
    }

    const Hearing hearing = mixer_->hear(*this);
    if (mainRuns && !advance(main_, seconds, loop, hearing)) main_ = {};
    for (Playback& shot : oneShots_)
        if (!advance(shot, seconds, false, hearing)) shot = {};
    std::erase_if(oneShots_, [](const Playback& shot) { return !shot.sound; });
    if (stream_) stream_->adjust(hearing);
}

bool SoundSource::advance(Playback& playback, float seconds, bool looping, Hearing hearing) {
    const std::optional<float> length = mixer_->lengthOf(playback.sound);
    if (!length) return true;
    if (*length <= 0) return false;
    // The first call with a known length leaves the position alone, so the time spent waiting for
    // synthesis skips nothing. With frames of 0.1 seconds and a pitch of 1, it goes 0, 0.1, 0.2.
    if (std::exchange(playback.hasBegun, true)) playback.position += seconds * hearing.pitch;
    if (looping) playback.position = std::fmod(playback.position, *length);

    hearing.gain *= playback.volumeScale;
    std::unique_ptr<Speakers::Channel>& channel = playback.channel;
    if (hearing.gain <= 0) channel.reset();
    // The device has a clock of its own: let it finish.
    if (playback.position >= *length) return channel && channel->isPlaying();

    const bool starts = !channel && hearing.gain > 0;
    if (starts) channel = mixer_->speakers()->openChannel();
    // Silent, or no channel to be had: the position runs on, and a later frame tries again.
    if (!channel) return true;
    channel->adjust(hearing);
    channel->setLooping(looping);
    if (starts) channel->play(playback.sound, playback.position);
    return true;
}

} // namespace engine
