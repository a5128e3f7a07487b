#pragma once

#include "engine/audio/samples.h"

/// The sounds that many places share. One that belongs to a single thing lives with that thing.
namespace content::sounds {

using engine::Samples;
using engine::Sound;

Samples click();
Samples notice();
Samples error();

enum class Ground { Metal, Concrete, Gravel, Grass };
/// Several takes, so that walking does not sound like a machine.
std::vector<Sound> footsteps(Ground ground);
Samples jump();
Samples land();
Samples fallDamage();
Samples hurt();
/// One double beat; it can be looped.
Samples heartbeat();
Samples ladderRung();

Samples buttonPress();
Samples switchFlip();
Samples shipDoorOpen();
Samples shipDoorClose();

Samples shipHumLoop();
Samples menuMusicLoop();

} // namespace content::sounds
