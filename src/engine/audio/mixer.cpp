/*
 * Works out how each source is heard and moves the speakers and sources on at the end of a frame,
 * by real time. `hear` folds the source's own volume, its chain of groups and its place relative
 * to the listener into one gain, pitch, brightness and direction. Listeners enter and leave the
 * list as they are enabled and disabled.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_source.h"

#include <algorithm>

namespace engine {
namespace {

// OpenAL accepts only a pitch above zero.
constexpr float kLowestPitch = 0.01f;

// Converts to a linear factor: -20 gives 0.1. The silent level gives exactly 0 instead of 0.0001,
// so that a source can tell it is inaudible.
float gainOf(float decibels) {
    return decibels <= Mixer::kSilentLevel ? 0 : std::pow(10.f, decibels / 20);
}

/// Falls with the distance as in open air, and is faded so that it reaches silence without a step.
float gainAt(float metres, const SoundSource& source) {
    if (metres >= source.maxDistance) return 0;
    if (metres <= source.minDistance) return 1;
    // With distances of 2 and 10, a sound 6 metres away is halfway: 2 / 6 * (1 - 0.25) = 0.25.
    const float way = fractionBetween(source.minDistance, source.maxDistance, metres);
    return source.minDistance / metres * (1 - way * way);
}

} // namespace

void Listener::onEnable() {
    shared<Mixer>().listeners_.push_back(this);
}

void Listener::onDisable() {
    std::erase(shared<Mixer>().listeners_, this);
}

float Mixer::level(const MixerGroup& group) const {
    const auto changed = levels_.find(&group);
    return changed == levels_.end() ? group.level : changed->second;
}

void Mixer::endFrame() {
    const float elapsed = runtime_.clock().realFrameLength;
    // The device goes first, so that speakers in memory render the elapsed time before the sources
    // change their channels.
    if (Speakers* device = speakers()) device->advance(elapsed);
    for (SoundSource* source : sources_) source->advance(elapsed);
}

Speakers* Mixer::speakers() const {
    return runtime_.device<Speakers>();
}

Hearing Mixer::hear(const SoundSource& source) const {
    Hearing hearing{.gain = source.mute ? 0 : clamp01(source.volume) * listenerVolume,
                    .pitch = std::max(source.pitch, kLowestPitch)};
    for (const MixerGroup* group = source.group; group; group = group->parent) {
        hearing.gain *= gainOf(level(*group));
        hearing.brightness *= group->brightness;
    }

    // Without a listener this stays 0, which leaves only the flat share of the gain.
    float carried = 0;
    if (const Listener* ears = listener()) {
        const Vec3 offset = inverse(ears->object().rotation()) * (source.position() - ears->position());
        carried = gainAt(length(offset), source);
        // A sound at the listener's own feet or in their hands must not jump from ear to ear.
        const float sidedness = source.spatialBlend * clamp01(length(offset) / 2);
        hearing.direction = blend(kForward, normalized(offset), sidedness);
    }
    hearing.gain *= blend(1.f, carried, source.spatialBlend);
    return hearing;
}

std::optional<float> Mixer::lengthOf(Sound sound) {
    if (Speakers* device = speakers()) return device->lengthOnceReady(sound);
    // The sound is synthesised on the first question only; later ones find the stored length.
    const auto [entry, isNew] = lengthsWithoutSpeakers_.try_emplace(sound);
    if (isNew) entry->second = sound().seconds();
    return entry->second;
}

} // namespace engine
