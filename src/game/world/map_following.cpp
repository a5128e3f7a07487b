/*
 * Decides what players and loose items move along with as they enter or leave a boundary volume. A
 * contact passes through noteContact to apply, which is started on the host alone: it changes an
 * item there, but sends a player's change to the phone that owns the player. ActionSetPlayerParent
 * skips that path and changes the local player directly.
 */
#include "game/world/map_following.h"

#include "engine/physics/collider.h"
#include "game/common/carrying.h"
#include "game/common/markers.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"

namespace game {

void FollowingBoundary::onTriggerExit(Collider& other) {
    if (Object* followed = followedOutside()) noteContact(other, followed);
}

void FollowingBoundary::noteContact(Collider& other, Object* followed) {
    if (isServer()) run(apply(other, followed != nullptr, followed));
}

Routine FollowingBoundary::apply(Ref<Collider> other, bool attaches, Ref<Object> followed) {
    if (contactDelay() > 0) co_await seconds(contactDelay());
    // Either object may have gone during the wait. attaches tells a followed object that is gone,
    // where nothing must change, from the null that asks for a release.
    if (!other || (attaches && !followed)) co_return;
    const auto* whose = other->object().getInParents<Identity>();
    if (!whose) co_return;
    Object& mover = whose->object();

    if (mover.get<Carriable>()) {
        // Asked after the wait: an item that has been picked up meanwhile must stay in that hand.
        auto& following = mover.require<NetworkParenting>();
        if (following.isOwnedByPlayer) co_return;
        attaches ? following.SetParent(*followed, false) : following.UnSetParent();
    } else if (Connection* owner = whose->owner()) {
        attaches ? TargetRpcAtachParent(*owner, mover, followed) : TargetRpcRemoveParent(*owner, mover);
    }
}

void FollowingBoundary::attach(Ref<Object> player, Ref<Object> followed) {
    if (player && followed) player->require<NetworkParenting>().SetParent(*followed, false);
}

void FollowingBoundary::release(Ref<Object> player) {
    if (player) player->require<NetworkParenting>().UnSetParent();
}

Object* MakeMapChildrenOnTrigger::followedOutside() {
    const auto* map = find<mapTag>();
    return map ? &map->object() : nullptr;
}

void ActionSetPlayerParent::StartAction() {
    auto* following = ofLocalPlayer<NetworkParenting>(runtime());
    if (!following) return;
    // Without a map the player is released, just as when setMapParent is off.
    if (const auto* map = setMapParent ? find<mapTag>(Inactive::Include) : nullptr)
        following->SetParent(map->object(), false);
    else
        following->UnSetParent();
}

} // namespace game
