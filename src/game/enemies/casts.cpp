/*
 * Stores both ends and the radius of a cast relative to their parents, so that the getters give
 * today's world values each time it is cast.
 */
#include "game/enemies/casts.h"

namespace game {

PositionRelative::PositionRelative(Vec3 worldPosition, Ref<Object> parent) : parent(std::move(parent)) {
    setWorldPosition(worldPosition);
}

Cast::Cast(Vec3 from, Vec3 direction, float distance, Ref<Object> originParent, Ref<Object> endParent)
    : origin(from, std::move(originParent)),
      end(from + normalized(direction) * distance, std::move(endParent)) {}

SphereCast::SphereCast(Vec3 from, Vec3 direction, float distance, float worldRadius, Ref<Object> originParent,
                       Ref<Object> endParent)
    : Cast(from, direction, distance, std::move(originParent), std::move(endParent)) {
    // The origin must be set first, for its parent's scale divides: radius 1 under scale 2 is kept
    // as 0.5.
    setRadius(worldRadius);
}

std::optional<Hit> SphereCast::castRay(const Physics& physics, CastFilter filter) const {
    const Vec3 way = getDirection();
    return physics.sphereCast({getOrigin(), normalized(way)}, getRadius(), length(way), filter);
}

} // namespace game
