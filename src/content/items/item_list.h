#pragma once

#include "engine/scene/template.h"

#include <vector>

namespace content {
using engine::Template;

/// Each is defined in the file that describes it. A template's name is its item's name.
namespace templates {
extern const Template brassGauge, valveWheel, handBell, signalHorn, kettle, triode, pipeWrench, tinRocket,
    coreSample, tapeReel;
extern const Template bilgePump, radarScreen, strongbox, cableDrum;
extern const Template torch, workLamp, shovel, boombox, jetpack, ladder, manual, apparatus;
/// Comes with its bees, and in no other way.
extern const Template hive;
} // namespace templates

/// What lies about on the moons. Five of them are worth about 200.
std::vector<Template> salvageTemplates();
/// Every item of the game: the registry knows these, and the host may spawn them.
std::vector<Template> itemTemplates();

} // namespace content
