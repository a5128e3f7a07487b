#pragma once

#include "engine/audio/sound_source.h"

namespace game {
using namespace engine;

/// The noise bus, one for each phone (`shared`). Nothing on it crosses the network.
class SoundDetectionSystem {
public:
    /// Where the noise is, and how far it carries.
    Signal<Vec3, float> OnSoundDetected;
    Signal<Vec3, float> OnMusicDetected;

    /// A flat sound, which has no place, is not a noise.
    void ReportSound(const SoundSource* source) const;
    void ReportMusic(const SoundSource* source) const;
};

/// Plays the source, and tells whoever listens for noises.
void playAsNoise(SoundSource& source);

/// Makes a source a steady noise, whether or not it is playing.
class ContinuousSoundTag : public Component {
public:
    Ref<SoundSource> audioSource;
    float interval = 0.5f;
    bool isMusic = false;

private:
    void onEnable() override { reporting.run(keepReporting()); }
    Routine keepReporting();

    float lastTimeExecuted = 0;
    RoutineSlot reporting{this};
};

} // namespace game
