#pragma once

#include "engine/nav/detail/walk_mesh.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace engine::nav {

/// A point that follows a route over a mesh and never leaves it, except along a link.
class Walker {
public:
    /// This close to a corner counts as being there.
    static constexpr float kArrival = 0.02f;

    Walker(std::shared_ptr<WalkMesh> mesh, const Spot& start);

    const std::shared_ptr<WalkMesh>& mesh() const { return mesh_; }
    Vec3 position() const { return onLink_.value_or(footing().point); }
    /// Along the route. Beyond `enough` it may stop counting, and then says only that it is at least that.
    float remaining(float enough = INFINITY) const;

    PathStatus headFor(Vec3 destination);
    void dropRoute();
    void advance(float length);
    void push(Vec3 offset);

private:
    Spot footing() const;
    /// Both return the length that is left over.
    float crossLink(float length);
    float walkToCorner(float length);
    struct Length {
        float metres = 0;
        /// Otherwise it is only as far as was counted.
        bool isWhole = true;
    };
    Length measure(float enough) const;
    void forgetLength() { length_.reset(); }

    std::shared_ptr<WalkMesh> mesh_;
    dtPathCorridor corridor_;
    /// While it crosses a link, the corridor already begins at the far end.
    std::optional<Vec3> onLink_;
    bool hasRoute_ = false;
    /// Measured when asked for: the whole of a long route costs much more than its next few corners, and
    /// mostly only those count.
    mutable std::optional<Length> length_;
};

} // namespace engine::nav
