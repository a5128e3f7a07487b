#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/object.h"

namespace game {
using namespace engine;

/// A point that moves with an object when it has one, and otherwise stays where it is in the world.
class PositionRelative {
public:
    PositionRelative() = default;
    explicit PositionRelative(Vec3 worldPosition, Ref<Object> parent = nullptr);

    Vec3 getWorldPosition() const { return parent ? parent->toWorld(position) : position; }
    void setWorldPosition(Vec3 worldPosition) {
        position = parent ? parent->toLocal(worldPosition) : worldPosition;
    }

    /// In the parent's space when there is a parent.
    Vec3 position;
    Ref<Object> parent;
};

/// A cast from one point to another, each of which may follow an object: made once, it goes wherever they go.
class Cast {
public:
    virtual ~Cast() = default;

    Vec3 getOrigin() const { return origin.getWorldPosition(); }
    Vec3 getEnd() const { return end.getWorldPosition(); }
    Vec3 getDirection() const { return getEnd() - getOrigin(); }
    float getDistance() const { return length(getDirection()); }

    /// From the origin up to the end.
    virtual std::optional<Hit> castRay(const Physics& physics, CastFilter filter) const = 0;

    PositionRelative origin, end;

protected:
    Cast() = default;
    Cast(Vec3 origin, Vec3 direction, float distance, Ref<Object> originParent, Ref<Object> endParent);
};

class SphereCast : public Cast {
public:
    SphereCast() = default;
    SphereCast(Vec3 origin, Vec3 direction, float distance, float radius, Ref<Object> originParent,
               Ref<Object> endParent);

    /// The sphere grows and shrinks with the origin's object.
    float getRadius() const { return radius * parentScale(); }
    void setRadius(float worldRadius) { radius = worldRadius / parentScale(); }

    std::optional<Hit> castRay(const Physics& physics, CastFilter filter) const override;

private:
    float parentScale() const { return origin.parent ? origin.parent->scale().z : 1; }

    float radius = 1;
};

} // namespace game
