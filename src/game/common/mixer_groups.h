#pragma once

#include "engine/audio/mixer.h"

namespace game::mixerGroups {

/// The other players' voices; the settings set its level.
inline constexpr engine::MixerGroup voices;
/// A voice from under something.
inline constexpr engine::MixerGroup muffledVoices{.level = -4, .brightness = 0.04f, .parent = &voices};

} // namespace game::mixerGroups
