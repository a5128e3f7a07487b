#pragma once

#include "content/kit/builder.h"
#include "game/lighting/lightmap_sets.h"

namespace engine {
class Environment;
}
namespace game {
class DynamicLightmap;
class IndoorLightProbeTrigger;
} // namespace game

/// Baked light. A subject takes in every shape and every fixed lamp below its object, also those that are
/// added after the call; the build bakes it again when they change. Left to the probes are whatever starts
/// hidden, lies below an animator or a rigid body, or has a probe mode of its own.
namespace content {

using BakeRole = PrepareToBake::Role;

/// For the exceptions: what moves by other means, or is taken away.
Builder bakeAs(Builder part, BakeRole role);

/// A room or a cabin, with a lit and a dark set.
struct Interior {
    /// The boxes that it fills, in its own space.
    std::vector<Bounds> spaces;
    /// The lamps below this are out in the dark set.
    Ref<Object> switchedLamps;
    /// What comes in through its openings.
    Color spill = kBlack;
    float texelSize = 0.25f;
};

/// Bakes it under the name of its root, and gives it a light zone with edge triggers, which it returns.
IndoorLightProbeTrigger& lightInterior(Builder root, const Interior& interior);

/// Bakes the land with the sun, the sky and the lamps kept apart, under the scene's name. The day's colours
/// are those of the sun, the ambient light and the fog as the build leaves them. `area` is where things move.
DynamicLightmap& lightOutdoors(Builder scene, Builder land, const Bounds& area, Environment& environment,
                               Light& sun);

/// The probes of an interior that is baked elsewhere, without its shapes.
void addTemplateRoom(Builder frame, std::string_view name);

/// Gives an object the trigger volumes of a light zone, and its edge triggers.
void addZoneVolumes(Builder zone, const std::vector<Bounds>& spaces);

} // namespace content
