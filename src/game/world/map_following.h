#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// A trigger volume in which players and loose items follow nothing; on leaving it they follow something
/// again. The host decides, and tells a player's own phone.
class FollowingBoundary : public Networked {
protected:
    /// What those outside follow; null to leave them as they are.
    virtual Object* followedOutside() = 0;
    virtual float contactDelay() const { return 0; }

private:
    void onTriggerEnter(Collider& other) override { noteContact(other, nullptr); }
    void onTriggerExit(Collider& other) override;
    void noteContact(Collider& other, Object* followed);
    Routine apply(Ref<Collider> other, bool attaches, Ref<Object> followed);
    void attach(Ref<Object> player, Ref<Object> followed);
    void release(Ref<Object> player);

    TargetCall<Ref<Object>, Ref<Object>> TargetRpcAtachParent{this, &FollowingBoundary::attach};
    TargetCall<Ref<Object>> TargetRpcRemoveParent{this, &FollowingBoundary::release};
};

/// Covers the ship: what leaves it moves with the map.
class MakeMapChildrenOnTrigger : public FollowingBoundary {
public:
    float setParentDelay = 0.4f;

private:
    Object* followedOutside() override;
    float contactDelay() const override { return setParentDelay; }
};

/// On a moving object: what leaves its volume moves with it.
class MakeChildrenObjectsOnTrigger : public FollowingBoundary {
public:
    bool releaseOnExit = true;

private:
    Object* followedOutside() override { return releaseOnExit ? &object() : nullptr; }
};

/// Makes the local player follow the map, or nothing.
class ActionSetPlayerParent : public PlainAction {
public:
    bool setMapParent = false;

    void StartAction() override;
};

} // namespace game
