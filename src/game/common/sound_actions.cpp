/*
 * Plays and stops sound sources for events. A sound goes either straight to its source or through
 * playAsNoise, which also tells those who listen for noises. The random variant first changes the
 * source's clip and pitch, and both stay changed afterwards.
 */
#include "game/common/sound_actions.h"

#include "game/common/noise.h"

namespace game {

void ActionPlaySound::StartAction() {
    if (sound) reportSoundToAi ? playAsNoise(*sound) : sound->play();
}

void ActionPlayRandomeSound::StartAction() {
    if (!sound || audioClips.empty()) return;
    // Needed by the loop below: with a single clip there is no other index to find, and it would
    // never end.
    const int count = int(audioClips.size());
    int index = random().integer(0, count);
    while (noRepeatLast && count > 1 && index == lastIndex) index = random().integer(0, count);
    lastIndex = index;
    sound->clip = audioClips[index];
    // A variation of 20 gives a pitch from 0.8 to 1.2; a roll of -0.5 gives 0.9.
    if (randomizePitch) sound->pitch = 1 + random().real(-1, 1) * float(pitchVariation) / 100;
    reportSoundToAi ? playAsNoise(*sound) : sound->play();
}

void ActionStopAudioSource::StartAction() {
    if (sound) sound->stop();
}

} // namespace game
