#pragma once

#include "engine/audio/samples.h"

/// What the facility sounds like when nothing happens.
namespace content::sounds {

/// The whole building: a deep drone, with far knocks and groans.
engine::Samples facilityLoop();
engine::Samples mainsHumLoop();
engine::Samples steamLoop();
engine::Samples dripLoop();
engine::Samples turbineLoop();
engine::Samples draughtLoop();

} // namespace content::sounds
