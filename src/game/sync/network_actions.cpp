/*
 * Runs events, actions and object destruction across peers by sending a command to the host.
 * EveryPeerAction may run its effect before the host's call returns and counts such runs in
 * `runned`, so that each returning call is skipped once.
 */
#include "game/sync/network_actions.h"

#include "game/common/object_actions.h"

namespace game {

void EveryPeerAction::StartAction() {
    // On a host that also runs first as the server, that run is the one which stands for the answer.
    if (runFirstOnClient) isServer() && runsFirstOnServer() ? runEffect() : runAhead();
    CmdRunEvent();
}

void EveryPeerAction::runAhead() {
    if (netId()) ++runned; // no answer comes for an object that is not spawned
    runEffect();
}

void EveryPeerAction::relay() {
    // The host's own client also gets the call below, and the count makes it skip that one.
    if (runsFirstOnServer()) runAhead();
    RpcRunEventOnAllClients();
}

void EveryPeerAction::runUnlessRunAhead() {
    // Two quick starts raise the count to 2 and the next two calls bring it back to 0; a third
    // call then runs the effect.
    if (runned > 0)
        --runned;
    else if (network().isReady())
        runEffect();
}

void ActionRunServerEvent::StartAction() {
    if (!ignoreClientCalls || isServer()) CmdRunEvents();
}

void ActionRunServerEvent::runEvents(Connection& sender) {
    // Here the sender is judged, whereas StartAction judges only the peer that called it.
    if (ignoreClientCalls && !sender.isLocal()) return;
    for (const Ref<Event>& event : serverEvents) callIfSet(event);
}

void NetworkDestroyAction::StartAction() {
    if (!accountAuthority || isOwned()) CmdDestroy();
}

void NetworkDestroyAction::destroyObjects(Connection& sender) {
    if (accountAuthority && identity().owner() != &sender) return;
    for (Object* doomed : doomedObjects()) network().destroy(*doomed);
}

std::vector<Object*> ActionDestroyNetworkGameobject::doomedObjects() const {
    return objectsToDestroy({Target}, false);
}

std::vector<Object*> ActionDestroyNetworkGameObjects::doomedObjects() const {
    return objectsToDestroy(targets, destroyOnlyChildren);
}

void ActionCallEventOnClientReady::StartAction() {
    if (ready && network().isReady()) callIfSet(eventToCall);
}

void ActionCallEventOnClientReady::onStartClient() {
    after(connectionStartDelay, [this] { ready = true; });
}

} // namespace game
