#pragma once

#include "content/kit/builder.h"

namespace engine {
class Environment;
}
namespace game {
class DynamicLightmap;
}

namespace content {

/// The parts of a scene that the ship lands in. Features add to the events with `Builder::extend`.
struct Destination {
    Builder scene;
    /// Carries `mapTag` and an identity, and moves. It stands at the origin while the scene is built and
    /// while the ship is down.
    Builder map;
    /// Below the map, with its origin on the ground under the ship.
    Builder land;
    /// Has an identity and stays with the ship: the place for the scene's networked rules.
    Builder rules;
    /// Switched on, on every peer, while the ship comes down or goes up.
    Builder whileMoving;
    Environment& environment;
    Light& sun;
    /// The land is baked with all that stands on it. It stays day until this is given a clock.
    DynamicLightmap& daylight;

    /// These two run on every peer; on a late joiner only the one that ran last.
    Event& landed;
    Event& takingOff;
    /// Run it on any peer to have the ship take off and return to space.
    Event& sendHome;
};

/// Adds the moving map, the lever, the landing, the take-off with its cut scene and the way back to space.
/// `area` is where players can go, in the land's space: a border surrounds it, a catcher lies below it, and
/// the host bakes a navigation mesh of it once the ship is down. `build` puts the place itself there.
void buildDestination(Builder scene, const Bounds& area, const std::function<void(Destination&)>& build);

/// Shines the sun from that direction and puts it there in the sky.
void placeSun(Destination& destination, Vec3 towardsSun, Color color, float intensity);

} // namespace content
