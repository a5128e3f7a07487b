/*
 * Settings for actions that play a source, play one of several clips on it, or stop it. An action
 * without a source does nothing.
 */
#pragma once

#include "engine/audio/sound_source.h"
#include "game/common/event.h"

namespace game {

class ActionPlaySound : public PlainAction {
public:
    Ref<SoundSource> sound;
    bool reportSoundToAi = false;

    void StartAction() override;
};

class ActionPlayRandomeSound : public PlainAction {
public:
    bool reportSoundToAi = false;
    std::vector<Sound> audioClips;
    Ref<SoundSource> sound;
    // Matters only with two or more clips; a single clip is repeated.
    bool noRepeatLast = true;
    bool randomizePitch = true;
    /// In per cent.
    int pitchVariation = 0;

    void StartAction() override;

private:
    // Index into audioClips, rewritten at each play.
    int lastIndex = 0;
};

class ActionStopAudioSource : public PlainAction {
public:
    Ref<SoundSource> sound;

    void StartAction() override;
};

} // namespace game
