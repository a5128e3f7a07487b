/*
 * Starts hosting or joining, then forwards the network's signals to the overridable handlers.
 * Ending works from both sides: a stopped network destroys this object through `abandon`, and
 * destroying the object stops the network.
 */
#include "engine/net/connection_manager.h"

namespace engine {

void ConnectionManager::startHost(std::unique_ptr<Transport> transport) {
    network().startHost(std::move(transport), onlineScene);
    takeCharge();
}

void ConnectionManager::startClient(std::unique_ptr<Transport> transport) {
    network().startClient(std::move(transport));
    takeCharge();
}

void ConnectionManager::abandon() {
    object().destroy();
    runtime().scenes().load(offlineScene);
}

void ConnectionManager::onDestroy() {
    // A manager that never took charge, or finds no client running, leaves the network and the
    // scene alone.
    if (!inCharge_ || !network().isClient()) return;
    network().stop();
    runtime().scenes().load(offlineScene);
}

void ConnectionManager::takeCharge() {
    inCharge_ = true;
    object().keepAcrossLoads();
    network().playerRequested.connect(
        *this, [this](Connection& connection) { guarded([&] { onPlayerRequested(connection); }); });
    network().connectionEnded.connect(*this, [this] { guarded([&] { onConnectionEnded(); }); });
    network().linkEnded.connect(*this, [this] { guarded([&] { onLinkEnded(); }); });
    network().stopped.connect(*this, &ConnectionManager::abandon);
    onClientStarted();
}

} // namespace engine
