#include "engine/physics/detail/proxy_tree.h"

#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

/// So many move at once only when they move together, which leaves the tree's grouping good.
constexpr std::size_t kCrowd = 128;
constexpr int kFewLeaves = 8;

void refit(btDbvtNode& node) {
    if (node.isleaf()) return;
    for (btDbvtNode* child : node.childs) refit(*child);
    Merge(node.childs[0]->volume, node.childs[1]->volume, node.volume);
}

} // namespace

bool Proxy::isLoose() const {
    return body && !body->isKinematic();
}

void ProxyTree::insert(Proxy& proxy) {
    proxy.*leaf_ = tree_.insert(proxy.volume, &proxy);
    // Levels are built row by row, which would make a list of the tree.
    if (++insertsSinceBalance_ > kFewLeaves + tree_.m_leaves / 2) {
        tree_.optimizeTopDown(kFewLeaves);
        insertsSinceBalance_ = 0;
    }
}

void ProxyTree::remove(Proxy& proxy) {
    tree_.remove(std::exchange(proxy.*leaf_, nullptr));
}

void ProxyTree::update(const std::vector<Proxy*>& moved) {
    if (moved.size() < kCrowd) {
        for (Proxy* proxy : moved) tree_.update(proxy->*leaf_, proxy->volume);
        return;
    }
    for (Proxy* proxy : moved) (proxy->*leaf_)->volume = proxy->volume;
    refit(*tree_.m_root);
}

} // namespace engine::physics
