#pragma once

#include "engine/net/network.h"

namespace engine {

/// Starts a game from a scene, stays with it across scene loads, and returns to `offlineScene` when it ends.
/// It must be a root object of its own; destroying it leaves the game.
class ConnectionManager : public Component {
public:
    Template playerPrefab;
    std::string onlineScene;
    std::string offlineScene;

    void startHost(std::unique_ptr<Transport> transport);
    void startClient(std::unique_ptr<Transport> transport);
    /// Gives up, started or not: destroys the object, and loads the offline scene afresh for another try.
    void abandon();

protected:
    Network& network() const { return shared<Network>(); }

    /// Hosting or joining has begun; the link may not be up yet.
    virtual void onClientStarted() {}
    /// On the host. Answer with `Network::addPlayer`, or turn the connection away.
    virtual void onPlayerRequested(Connection& connection) = 0;
    /// On the host, after the objects of that connection have been destroyed.
    virtual void onConnectionEnded() {}
    /// On a client whose link to the host has ended without its asking, before it leaves the game.
    virtual void onLinkEnded() {}

    void onDestroy() override;

private:
    void takeCharge();

    bool inCharge_ = false;
};

} // namespace engine
