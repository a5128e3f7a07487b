#pragma once

#include "engine/bake/tracer.h"

namespace engine::bake {

/// Calls `work` with every number below `count`, on all cores.
void inParallel(int count, const std::function<void(int)>& work);

/// One of `count` points that cover the unit disc evenly. Each seed turns the pattern differently.
Vec2 onDisc(int index, int count, int seed);
/// The same for all directions.
Vec3 onSphere(int index, int count);

/// Two directions at right angles to `axis`, and then that.
glm::mat3 frameAround(Vec3 axis);

/// What a lamp sends to a point.
struct Arrival {
    Vec3 towardsLamp;
    /// On a surface that faces it; shadows have soft edges.
    Vec3 light;
};

/// With a normal, nothing is cast for a lamp behind the surface.
Arrival arrivalFrom(const BakeScene::Lamp& lamp, const Tracer& tracer, Vec3 point, Vec3 normal = {});

/// Whether the point lies within something solid, or behind a wall, as far as those directions tell.
bool isBuried(const Tracer& tracer, Vec3 point, const std::function<Vec3(int index, int count)>& directionOf);

} // namespace engine::bake
