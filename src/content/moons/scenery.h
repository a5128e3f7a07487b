#pragma once

#include "content/moons/terrain.h"

namespace engine {
class ParticleSystem;
}

/// What stands on more than one moon.
namespace content::scenery {

/// Pushes the corners about by up to `amount`, so that a turned shape looks like stone.
Shape weathered(Shape shape, float amount, Random& random);
/// Tries `count` places for stones of up to `largest` metres in radius.
void boulders(const Terrain& terrain, int count, float largest, Random& random);
/// Lamps on both sides of the trail in turn.
void trailLamps(const Terrain& terrain, Color light);
/// A freight container with a few drums beside it.
void freight(const Terrain& terrain, Vec2 place, float heading, Color paint);
/// A tapering tower of four legs and their braces, standing on the origin.
Shape lattice(float base, float top, float height, int storeys);
/// Specks that drift along +x over the valley floor.
ParticleSystem& motes(const Terrain& terrain, Color color, int count);
void smoke(Builder vent, Color color, float width);

} // namespace content::scenery
