#include "game/common/noise.h"

namespace game {

void SoundDetectionSystem::ReportSound(const SoundSource* source) const {
    constexpr float kLeastSpatialBlend = 0.5f;
    if (source && source->spatialBlend >= kLeastSpatialBlend)
        OnSoundDetected(source->position(), source->maxDistance);
}

void SoundDetectionSystem::ReportMusic(const SoundSource* source) const {
    if (source) OnMusicDetected(source->position(), source->maxDistance);
}

void playAsNoise(SoundSource& source) {
    source.play();
    source.shared<SoundDetectionSystem>().ReportSound(&source);
}

Routine ContinuousSoundTag::keepReporting() {
    const auto& bus = shared<SoundDetectionSystem>();
    // A full wait counts as "more than the interval" even when the frames add up to it exactly.
    for (bool due = now() - lastTimeExecuted > interval;; due = true) {
        if (due) {
            bus.ReportSound(audioSource.get());
            co_await nextFrame();
            if (isMusic) bus.ReportMusic(audioSource.get());
            lastTimeExecuted = now();
        }
        co_await seconds(interval);
    }
}

} // namespace game
