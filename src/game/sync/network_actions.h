#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// The base of the actions that use the network.
class NetworkedAction : public Networked, public IAction {};

/// Runs an effect on every peer, started by any of them.
class EveryPeerAction : public NetworkedAction {
public:
    /// The peer that starts it does not wait for the host's answer.
    bool runFirstOnClient = true;

    void StartAction() override;

protected:
    virtual void runEffect() = 0;
    virtual bool runsFirstOnServer() const { return false; }

private:
    void runAhead();
    void relay();
    void runUnlessRunAhead();

    Command<> CmdRunEvent{this, Sender::AnyClient, &EveryPeerAction::relay};
    ClientCall<> RpcRunEventOnAllClients{this, &EveryPeerAction::runUnlessRunAhead};
    /// How many of the host's calls this peer has run ahead of. A count, because on a slow link a player can
    /// start the action again before the first answer is back.
    int runned = 0;
};

class ActionRunNetworkActions : public EveryPeerAction {
public:
    ActionList actionsToRun;
    bool runFirstOnServer = false;

private:
    void runEffect() override { startActions(actionsToRun); }
    bool runsFirstOnServer() const override { return runFirstOnServer; }
};

class ActionRunNetworkEvent : public EveryPeerAction {
public:
    Ref<Event> eventToRun;

private:
    void runEffect() override { callIfSet(eventToRun); }
};

/// Runs events on the host alone.
class ActionRunServerEvent : public NetworkedAction {
public:
    std::vector<Ref<Event>> serverEvents;
    bool ignoreClientCalls = false;

    void StartAction() override;

private:
    void runEvents(Connection& sender);

    Command<> CmdRunEvents{this, Sender::AnyClient, &ActionRunServerEvent::runEvents};
};

/// Has the host destroy objects on every peer.
class NetworkDestroyAction : public NetworkedAction {
public:
    /// Only the owner of this object may.
    bool accountAuthority = false;

    void StartAction() override;

protected:
    virtual std::vector<Object*> doomedObjects() const = 0;

private:
    void destroyObjects(Connection& sender);

    Command<> CmdDestroy{this, Sender::AnyClient, &NetworkDestroyAction::destroyObjects};
};

class ActionDestroyNetworkGameobject : public NetworkDestroyAction {
public:
    Ref<Object> Target;

private:
    std::vector<Object*> doomedObjects() const override;
};

class ActionDestroyNetworkGameObjects : public NetworkDestroyAction {
public:
    std::vector<Ref<Object>> targets;
    bool destroyOnlyChildren = false;

private:
    std::vector<Object*> doomedObjects() const override;
};

/// Drops the starts that come while this phone is still settling into the game.
class ActionCallEventOnClientReady : public NetworkedAction {
public:
    Ref<Event> eventToCall;
    float connectionStartDelay = 1.2f;

    void StartAction() override;

private:
    void onStartClient() override;

    bool ready = false;
};

/// Does nothing.
class ActionOnClientReady : public NetworkedAction {
public:
    Ref<Event> Events;
    float freshRate = 0.4f;
};

/// Has no behaviour yet: starting it is an error.
class ActionLoadTargetScene : public NetworkedAction {
public:
    void StartAction() override { throw std::logic_error("ActionLoadTargetScene is not implemented"); }
};

} // namespace game
