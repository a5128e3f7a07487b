#pragma once

#include "engine/scene/template.h"

/// Each is defined in the file that describes it.
namespace content::templates {
extern const engine::Template giant, eyelessDog, circuitBees, locustSwarm, sandWorm;
} // namespace content::templates
