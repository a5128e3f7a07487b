/*
 * Keeps a proxy for each live collider and carries the world through one step at a time.
 * simulate() first reads the colliders that have gone stale, lets Dynamics move the bodies, reads
 * again what that changed, and then reports triggers and impacts. Proxies lie in trees split into
 * mobile and fixed ones, with further trees for triggers alone, so that a changed proxy searches
 * only where a partner can be. The overlaps that last are kept from step to step, and comparing
 * them with fresh ones tells enter, stay and exit apart.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/dynamics.h"

namespace engine::physics {
namespace {

/// One of the two is a trigger, and so is convex.
bool overlap(const Proxy& a, const Proxy& b) {
    // Only a convex geometry can be taken whole. read() gives triggers no triangle tree, so one of
    // the two qualifies and the swap happens at most once.
    if (!a.geometry->isConvex()) return overlap(b, a);
    return b.geometry->overlaps(b.transform, a.geometry->whole(a.transform));
}

} // namespace

// Null when there is no body above, or when it sits on the collider's own object.
Object* otherListener(Collider& collider) {
    RigidBody* body = collider.shared<Simulation>().dynamics().bodyAbove(collider.object());
    return body && &body->object() != &collider.object() ? &body->object() : nullptr;
}

Simulation::Simulation() : dynamics_(std::make_unique<Dynamics>(*this)) {
    // Layers all meet until setLayersMeet() parts them.
    meeting_.fill(LayerMask::all());
}

// Defined here because destroying `dynamics_` needs the complete Dynamics.
Simulation::~Simulation() = default;

Proxy& Simulation::add(Collider& collider) {
    // Ids are not used again, so a collider that is disabled and enabled cannot be taken for its
    // former self.
    const std::uint64_t id = nextId_++;
    const bool isController = dynamic_cast<CharacterController*>(&collider);
    // The trees and lists hold the proxy's address, so it must stay in place until remove().
    Proxy& proxy = proxies_.emplace(id, Proxy{*this, collider, id, isController}).first->second;
    touch(proxy);
    return proxy;
}

void Simulation::remove(Proxy& proxy) {
    // Whatever still points to the proxy has to let go before it is erased at the end.
    dynamics_->release(proxy);
    leaveTrees(proxy);
    if (proxy.isStale) std::erase(stale_, &proxy);
    if (proxy.hasChanged) std::erase(changed_, &proxy);
    const std::uint64_t id = proxy.id;
    // The partner's count goes down as well, or it would later search for pairs that are gone. No
    // exit is reported for these.
    if (proxy.overlapCount > 0)
        std::erase_if(overlaps_, [&](const auto& entry) {
            if (entry.first.first != id && entry.first.second != id) return false;
            --entry.second.first->overlapCount;
            --entry.second.second->overlapCount;
            return true;
        });
    proxies_.erase(id);
}

void Simulation::setLayersMeet(Layer a, Layer b, bool meet) {
    // Both directions are written, since canTrigger() asks the mask of one side only.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = meeting_[std::size_t(layer)];
        mask = meet ? mask.with(other) : mask.without(other);
    }
    // A pair that this affects has one side in layer `a`, so going through that layer is enough.
    for (auto& [id, proxy] : proxies_)
        if (proxy.layer == a) {
            dynamics_->release(proxy);
            touch(proxy);
        }
}

void Simulation::simulate() {
    // Brings in what changed since the last step, so that the bodies move among current colliders.
    // The second call takes in where they ended up, before overlaps are looked for.
    refresh();
    const std::vector<Dynamics::Impact> impacts = dynamics_->step();
    refresh();
    reportOverlaps();
    // Impacts are told last, and a callback before them may have disabled either collider.
    for (const auto& [collider, collision] : impacts)
        if (collider.isLive() && collision.collider.isLive())
            notify(collider, [&](Component& component) { component.onCollisionEnter(collision); });
}

void Simulation::refresh() {
    if (stale_.empty()) return;
    std::vector<Proxy*> movedFixed, movedMobile, movedFixedTriggers, movedMobileTriggers;
    for (Proxy* proxy : stale_) {
        read(*proxy);
        proxy->isStale = false;
        // The mark stays until reportOverlaps(), so a proxy read twice in one step is listed once.
        if (!std::exchange(proxy->hasChanged, true)) changed_.push_back(proxy);
        if (proxy->isNowhere) continue;
        // read() takes a proxy out of its trees when its form or role changes, so a missing leaf
        // means that it has to be inserted again.
        if (proxy->leaf)
            (proxy->isMobile() ? movedMobile : movedFixed).push_back(proxy);
        else
            treeOf(*proxy).insert(*proxy);
        if (proxy->triggerLeaf)
            (proxy->isMobile() ? movedMobileTriggers : movedFixedTriggers).push_back(proxy);
        else if (proxy->isTrigger)
            triggerTreeOf(*proxy).insert(*proxy);
    }
    stale_.clear();
    // Moves are handed over together, because a tree refits itself in one pass when many proxies
    // move at once.
    fixed_.update(movedFixed);
    mobile_.update(movedMobile);
    fixedTriggers_.update(movedFixedTriggers);
    mobileTriggers_.update(movedMobileTriggers);
}

// Must run before the proxy's body changes, because that decides in which tree its leaf is.
void Simulation::leaveTrees(Proxy& proxy) {
    if (proxy.leaf) treeOf(proxy).remove(proxy);
    if (proxy.triggerLeaf) triggerTreeOf(proxy).remove(proxy);
}

void Simulation::read(Proxy& proxy) {
    const Collider& collider = proxy.collider;
    RigidBody* body = proxy.isController ? nullptr : dynamics_->bodyAbove(collider.object());
    const Layer layer = collider.object().layer();
    const Solid solid = collider.solid();
    const bool changesRole = body != proxy.body || collider.isTrigger() != proxy.isTrigger;

    // The first read has no geometry yet, which is asked before its solid is compared.
    if (!proxy.geometry || changesRole || layer != proxy.layer || solid != proxy.geometry->solid()) {
        // Both calls go by the old role and so come before the new one is written.
        dynamics_->release(proxy);
        leaveTrees(proxy);
        proxy.body = body;
        proxy.layer = layer;
        proxy.isTrigger = collider.isTrigger();
        // Only fixed colliders that are not triggers keep their triangles. The rest become hulls,
        // because movers and triggers have to be convex.
        const bool keepsTriangles = solid.mesh && !body && !proxy.isTrigger;
        proxy.geometry = std::make_shared<Geometry>(solid, keepsTriangles ? meshTree(solid.mesh) : nullptr);
    }
    proxy.transform = toBullet(collider.pose());
    proxy.geometry->shape().getAabb(proxy.transform, proxy.volume.tMins(), proxy.volume.tMaxs());
    // A scale of nought, say, leaves no pose at all. The trees balance themselves by comparing sizes, and
    // sizes that are not numbers would take them apart; so such a collider is nowhere until it is finite
    // again.
    constexpr btScalar kFarthest = 1e12;
    // Written as "not below the limit", so that a coordinate that is not a number also counts as
    // out.
    const auto isOut = [&](const btVector3& corner) {
        return !(std::abs(corner.x()) < kFarthest && std::abs(corner.y()) < kFarthest &&
                 std::abs(corner.z()) < kFarthest);
    };
    proxy.isNowhere = isOut(proxy.volume.Mins()) || isOut(proxy.volume.Maxs());
    if (proxy.isNowhere) {
        dynamics_->release(proxy);
        leaveTrees(proxy);
        return;
    }
    dynamics_->follow(proxy);
}

std::shared_ptr<MeshTree> Simulation::meshTree(const SharedMesh& mesh) {
    // The map holds trees weakly: the geometries own them, and a tree goes with the last of these.
    // The mesh's address can serve as key because each geometry holds its mesh along with the
    // tree.
    if (auto known = meshTrees_[mesh.get()].lock()) return known;
    std::erase_if(meshTrees_, [](const auto& entry) { return entry.second.expired(); });
    auto tree = buildMeshTree(mesh);
    meshTrees_[mesh.get()] = tree;
    return tree;
}

// Two parts of one body, or two colliders of one object, do not trigger each other; two proxies
// without a body may.
bool Simulation::canTrigger(const Proxy& a, const Proxy& b) const {
    return (a.isTrigger || b.isTrigger) && (a.isMobile() || b.isMobile()) && (!a.body || a.body != b.body) &&
           &a.collider.object() != &b.collider.object() && layersMeeting(a.layer).has(b.layer);
}

Simulation::Overlaps Simulation::overlapsOfChanged() const {
    Overlaps found;
    for (Proxy* proxy : changed_) {
        if (proxy->isNowhere) continue;
        const auto isNear = [&](const Volume& volume) { return Intersect(volume, proxy->volume); };
        const auto test = [&](Proxy& other) {
            // Two mobile ones that have both changed find each other; once is enough.
            if (other.hasChanged && other.isMobile() && (!proxy->isMobile() || other.id < proxy->id)) return;
            // The smaller id comes first, so the pair has the same key whichever side finds it.
            // The two pointers are not sorted that way.
            if (canTrigger(*proxy, other) && overlap(*proxy, other))
                found[std::minmax(proxy->id, other.id)] = {proxy, &other};
        };
        (proxy->isTrigger ? mobile_ : mobileTriggers_).search(isNear, test);
        // Two fixed proxies cannot trigger, so only a mobile one looks among the fixed. If fixed
        // trigger 7 and body 3 have both changed, 7 skips 3, and 3 finds 7.
        if (proxy->isMobile()) (proxy->isTrigger ? fixed_ : fixedTriggers_).search(isNear, test);
    }
    return found;
}

void Simulation::reportOverlaps() {
    struct Report {
        void (Component::*callback)(Collider&);
        Pair ids;
        Collider& a;
        Collider& b;
    };
    // Reports are gathered first and told at the end, because callbacks may add or remove proxies
    // and overlaps.
    std::vector<Report> reports;
    const auto report = [&](auto callback, const Overlaps::value_type& entry) {
        reports.push_back(
            {callback, entry.first, entry.second.first->collider, entry.second.second->collider});
    };

    Overlaps fresh = overlapsOfChanged();
    std::erase_if(overlaps_, [&](const auto& entry) {
        const auto [a, b] = entry.second;
        // A pair with no change on either side lasts untested. Otherwise it must be among the
        // fresh ones, and is taken from them, so that only new pairs remain there.
        const bool lasts = (!a->hasChanged && !b->hasChanged) || fresh.erase(entry.first);
        if (lasts)
            report(&Component::onTriggerStay, entry);
        else if (canTrigger(*a, *b))
            report(&Component::onTriggerExit, entry);
        if (!lasts) --a->overlapCount, --b->overlapCount;
        return !lasts;
    });
    for (const auto& entry : fresh) {
        report(&Component::onTriggerEnter, entry);
        ++entry.second.first->overlapCount;
        ++entry.second.second->overlapCount;
    }
    overlaps_.merge(fresh);
    // The marks were needed to judge the old pairs, and are cleared before callbacks can cause new
    // changes.
    for (Proxy* proxy : changed_) proxy->hasChanged = false;
    changed_.clear();

    for (const Report& next : reports) {
        // An earlier callback may have taken one of the two away: an item is picked up only once.
        if (!proxies_.contains(next.ids.first) || !proxies_.contains(next.ids.second)) continue;
        // Most pairs last, and most components do nothing while they do.
        const bool isStay = next.callback == &Component::onTriggerStay;
        // Each side hears of the other.
        notify(next.a, [&](Component& component) {
            if (!isStay || !component.ignoresTriggerStays()) (component.*next.callback)(next.b);
        });
        notify(next.b, [&](Component& component) {
            if (!isStay || !component.ignoresTriggerStays()) (component.*next.callback)(next.a);
        });
    }
}

} // namespace engine::physics
