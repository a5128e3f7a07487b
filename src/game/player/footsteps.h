#pragma once

#include "engine/audio/sound_source.h"

namespace game {
using namespace engine;

struct Footsteps {
    std::string SurfaceTag = "Untagged";
    /// The one played last is kept in front.
    std::vector<Sound> stepSounds;
};

/// Step sounds by surface. It stays on every copy of a player, so that each phone hears everybody's steps.
class FP_FootSteps : public Component {
public:
    Sound jumpSound = nullptr;
    Sound landSound = nullptr;
    /// Plays other players' steps, and is what every step is reported to the noise bus as.
    Ref<SoundSource> source;
    std::vector<Footsteps> footsteps;
    LayerMask layerMask;

    /// The local player's next step, which is silent in a crouch.
    void PlayFootstepSounds(SoundSource& output) { playLocal(output, true); }
    /// The first step after a landing repeats the last one.
    void ResetFootstepSounds(SoundSource& output) { playLocal(output, false); }
    /// Another player's step, raised by the avatar's animation.
    void PlayRandomeSound();

private:
    void playLocal(SoundSource& output, bool pickAnother);
    void play(SoundSource& output, bool pickAnother);

    std::string surfaceTag = "metal";
};

} // namespace game
