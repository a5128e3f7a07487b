#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// Keeps an object's pose the same on every peer: one peer moves it, and the others glide after it.
class PoseSync : public Networked {
public:
    /// The least time between two sends.
    float sendRate = 0.05f;
    float positionThreshold = 0.01f;
    float rotationThreshold = 0.1f;
    /// The share of the remaining gap that a follower closes in each physics step.
    float lerpSpeed = 0.2f;

    /// On the host: tells that client where the object is now, and the client puts it there at once.
    void resendTo(Connection& client) const;

protected:
    enum class Mover { Owner, Host };
    enum class Space { World, Parent };

    PoseSync(Mover mover, Space space) : mover(mover), space(space) {}

private:
    void onStartServer() override;
    void onStartClient() override;
    void onStep() override;
    void onFocus(bool hasFocus) override;

    bool isMover() const { return mover == Mover::Owner ? isOwned() : isServer(); }
    Pose currentPose() const;
    void place(const Pose& pose);
    void sendIfMoved();
    void follow();
    void publish(Vec3 position, Quat rotation);
    void placeUnlessMover(Vec3 position, Quat rotation);

    const Mover mover;
    const Space space;
    Vec3 lastSentPosition;
    Quat lastSentRotation{0, 0, 0, 0};
    float lastSendTime = 0;
    Synced<Vec3> serverPosition{this};
    Synced<Quat> serverRotation{this};
    Command<Vec3, Quat> CmdSendTransform{this, Sender::Owner, &PoseSync::publish};
    TargetCall<Vec3, Quat> TargetRpcPlace{this, &PoseSync::placeUnlessMover};
};

class NetworkTransform : public PoseSync {
public:
    NetworkTransform() : PoseSync(Mover::Owner, Space::World) {}
};

class ServerNetworkTransform : public PoseSync {
public:
    ServerNetworkTransform() : PoseSync(Mover::Host, Space::World) {}
};

class LocalServerNetworkTransform : public PoseSync {
public:
    LocalServerNetworkTransform() : PoseSync(Mover::Host, Space::Parent) {}
};

} // namespace game
