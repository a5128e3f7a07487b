#pragma once

#include "engine/physics/detail/proxy_tree.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine::physics {

class Dynamics;

/// Calls back every component of an object for as long as it is active.
template <class Call>
void notify(Object& object, const Call& call) {
    // By index, because a callback may add a component.
    for (std::size_t i = 0; i < object.components().size() && object.isActive(); ++i) {
        Component& component = *object.components()[i];
        component.guarded([&] { call(component); });
    }
}

/// The object of the collider's body, where that is not the collider's own.
Object* otherListener(Collider& collider);

/// Calls back the collider's object and that of its body.
template <class Call>
void notify(Collider& collider, const Call& call) {
    Object* const other = otherListener(collider);
    notify(collider.object(), call);
    if (other) notify(*other, call);
}

/// One runtime's physics world. Colliders are read only when they have changed and somebody asks, so those
/// that stand still cost nothing.
class Simulation : public System {
public:
    Simulation();
    ~Simulation() override;

    Dynamics& dynamics() { return *dynamics_; }

    Proxy& add(Collider& collider);
    void remove(Proxy& proxy);
    void touch(Proxy& proxy) {
        if (!std::exchange(proxy.isStale, true)) stale_.push_back(&proxy);
    }

    LayerMask layersMeeting(Layer layer) const { return meeting_[std::size_t(layer)]; }
    void setLayersMeet(Layer a, Layer b, bool meet);

    template <class Visit>
    void forEachNear(const Volume& volume, const Visit& visit) {
        search([&](const Volume& other) { return Intersect(volume, other); }, visit);
    }

    /// Skips the volumes that the cast enters beyond `within`, a share of its way that `visit` may shorten.
    template <class Visit>
    void forEachAlong(const btVector3& from, const btVector3& to, double radius, const double& within,
                      const Visit& visit) {
        const btVector3 margin(radius, radius, radius);
        // Most volumes are far from a short cast, and meeting its box is the cheaper test.
        const btVector3 ends[] = {from, to};
        Volume around = Volume::FromPoints(ends, 2);
        around.Expand(margin);
        // Then the share of the way spent within the grown volume along each axis that the cast moves
        // along; along the others, meeting the box has said enough. It errs towards looking in, which
        // costs a visit and changes no hit.
        constexpr double kSlack = 1e-6;
        const btVector3 way = to - from;
        btVector3 perShare;
        for (int axis = 0; axis < 3; ++axis) perShare[axis] = way[axis] == 0 ? 0 : 1 / way[axis];
        const auto isOnTheWay = [&](const Volume& volume) {
            if (!Intersect(around, volume)) return false;
            double enter = 0, leave = within;
            for (int axis = 0; axis < 3; ++axis) {
                if (perShare[axis] == 0) continue;
                const double a = (volume.Mins()[axis] - margin[axis] - from[axis]) * perShare[axis];
                const double b = (volume.Maxs()[axis] + margin[axis] - from[axis]) * perShare[axis];
                enter = std::max(enter, std::min(a, b));
                leave = std::min(leave, std::max(a, b));
            }
            return enter <= leave + kSlack;
        };
        search(isOnTheWay, visit);
    }

    void simulate() override;

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    using Overlaps = std::map<Pair, std::pair<Proxy*, Proxy*>>;

    template <class Test, class Visit>
    void search(const Test& test, const Visit& visit) {
        refresh();
        fixed_.search(test, visit);
        mobile_.search(test, visit);
    }

    ProxyTree& treeOf(const Proxy& proxy) { return proxy.isMobile() ? mobile_ : fixed_; }
    ProxyTree& triggerTreeOf(const Proxy& proxy) {
        return proxy.isMobile() ? mobileTriggers_ : fixedTriggers_;
    }
    void leaveTrees(Proxy& proxy);
    void refresh();
    void read(Proxy& proxy);
    std::shared_ptr<MeshTree> meshTree(const SharedMesh& mesh);
    bool canTrigger(const Proxy& a, const Proxy& b) const;
    Overlaps overlapsOfChanged() const;
    void reportOverlaps();

    std::unordered_map<std::uint64_t, Proxy> proxies_;
    std::uint64_t nextId_ = 0;
    std::vector<Proxy*> stale_;
    std::vector<Proxy*> changed_;
    ProxyTree fixed_;
    ProxyTree mobile_;
    /// Only a trigger meets a trigger or a solid; a solid meets only triggers, of which there are far fewer.
    ProxyTree fixedTriggers_{&Proxy::triggerLeaf};
    ProxyTree mobileTriggers_{&Proxy::triggerLeaf};
    std::unordered_map<const Mesh*, std::weak_ptr<MeshTree>> meshTrees_;
    std::array<LayerMask, kLayerCount> meeting_;
    Overlaps overlaps_;
    std::unique_ptr<Dynamics> dynamics_;
};

} // namespace engine::physics
