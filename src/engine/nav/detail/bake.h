#pragma once

#include "engine/nav/detail/walk_mesh.h"
#include "engine/physics/collider.h"

#include <atomic>
#include <future>

namespace engine::nav {

/// All that a bake needs, in the surface's space and cut loose from the scene.
struct Blueprint {
    struct Placed {
        Solid solid;
        Pose pose;
    };
    struct Link {
        Vec3 start;
        Vec3 end;
        bool isTwoWay;
    };

    AgentSize agent;
    float cellSize;
    Bounds volume;
    std::vector<Placed> solids;
    std::vector<Link> links;
};

/// A bake that runs on other threads. Destroying it calls it off.
class Bake {
public:
    explicit Bake(Blueprint blueprint);
    ~Bake() { isCalledOff_ = true; }

    bool isDone() const;
    /// Waits for the end, and throws what the bake threw.
    std::shared_ptr<WalkMesh> take() { return result_.get(); }

private:
    std::atomic<bool> isCalledOff_ = false;
    std::future<std::shared_ptr<WalkMesh>> result_;
};

} // namespace engine::nav
