#pragma once

#include "engine/scene/template.h"

namespace content::moons {

/// Salt flats under a ringed planet.
extern const engine::Template experimentation;
/// A red canyon.
extern const engine::Template assurance;
/// A misty marsh forest.
extern const engine::Template march;

} // namespace content::moons
