#pragma once

#include "engine/audio/samples.h"
#include "engine/scene/component.h"

#include <optional>
#include <unordered_map>

namespace engine {

class SoundSource;
class Speakers;
struct Hearing;

/// Sources that are turned up, turned down or muffled together. Declare one as an `inline constexpr`.
struct MixerGroup {
    /// In decibels, until `Mixer::setLevel` changes it.
    float level = 0;
    /// A low-pass filter: what is left of the high frequencies, from 0 to 1.
    float brightness = 1;
    /// The group that this one feeds.
    const MixerGroup* parent = nullptr;
};

/// The ears. Of those that are live, the one enabled last counts; with none, only flat sounds are heard.
class Listener : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

/// Brings the sources to the speakers once a frame: `shared<Mixer>()`.
class Mixer : public System {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilentLevel = -80;

    explicit Mixer(Runtime& runtime) : runtime_(runtime) {}

    /// Scales everything that is heard; it may exceed 1.
    float listenerVolume = 1;

    float level(const MixerGroup& group) const;
    void setLevel(const MixerGroup& group, float decibels) { levels_[&group] = decibels; }
    Listener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

private:
    friend class Listener;
    friend class SoundSource;

    void endFrame() override;
    Speakers* speakers() const;
    Hearing hear(const SoundSource& source) const;
    /// Nothing while the speakers are still synthesising it.
    std::optional<float> lengthOf(Sound sound);

    Runtime& runtime_;
    std::vector<Listener*> listeners_;
    std::vector<SoundSource*> sources_;
    std::unordered_map<const MixerGroup*, float> levels_;
    std::unordered_map<Sound, float> lengthsWithoutSpeakers_;
};

} // namespace engine
