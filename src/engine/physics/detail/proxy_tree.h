#pragma once

#include "engine/physics/detail/geometry.h"

namespace engine::physics {

class Simulation;

/// What the simulation knows of a live collider. A collider gets a new one each time it is enabled.
struct Proxy {
    Simulation& simulation;
    Collider& collider;
    /// Counts up, and orders whatever must not depend on addresses.
    std::uint64_t id;
    bool isController;

    std::shared_ptr<const Geometry> geometry;
    btTransform transform;
    Volume volume;
    RigidBody* body = nullptr;
    Layer layer = Layer::Default;
    bool isTrigger = false;

    btDbvtNode* leaf = nullptr;
    /// A trigger is also in a tree of triggers only.
    btDbvtNode* triggerLeaf = nullptr;
    /// Waits to be read from its collider again.
    bool isStale = false;
    /// Has been read again since overlaps were last looked for.
    bool hasChanged = false;
    /// Its pairs among the overlaps that last, so that removing one that has none, as most have, costs
    /// nothing.
    int overlapCount = 0;
    /// Has a stand-in among the rigid bodies.
    bool isObstacle = false;
    /// Its pose is not finite, or so far out that sizes would overflow: it is in no tree, and meets nothing.
    bool isNowhere = false;

    /// Only these set off triggers.
    bool isMobile() const { return body || isController; }
    /// Moved by the simulation.
    bool isLoose() const;
};

/// Finds proxies by their bounds.
class ProxyTree {
public:
    /// Which of a proxy's leaves is this tree's.
    explicit ProxyTree(btDbvtNode* Proxy::* leaf = &Proxy::leaf) : leaf_(leaf) {}

    void insert(Proxy& proxy);
    void remove(Proxy& proxy);
    /// Takes in the new volumes of proxies that it holds.
    void update(const std::vector<Proxy*>& moved);

    /// Visits the proxies whose volumes pass `test`.
    template <class Test, class Visit>
    void search(const Test& test, const Visit& visit) const {
        if (tree_.m_root) searchBelow(*tree_.m_root, test, visit);
    }

private:
    template <class Test, class Visit>
    static void searchBelow(const btDbvtNode& node, const Test& test, const Visit& visit) {
        if (!test(node.volume)) return;
        if (node.isleaf()) return visit(*static_cast<Proxy*>(node.data));
        for (const btDbvtNode* child : node.childs) searchBelow(*child, test, visit);
    }

    btDbvtNode* Proxy::* leaf_;
    btDbvt tree_;
    int insertsSinceBalance_ = 0;
};

} // namespace engine::physics
