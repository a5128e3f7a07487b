#pragma once

#include "game/items/item.h"
#include "game/sync/network_actions.h"

namespace game {

/// Puts the held item on a shelf, level with where the player faces. It stays there without physics.
class ActionPlaceItemInLocker : public NetworkedAction {
public:
    Ref<Event> successEvent;
    Ref<Event> failEvent;
    /// The middle of the board, which runs along its x axis.
    Ref<Object> shelf;
    /// Half of its usable width.
    float shelfLength = 0;
    float secondsToLerp = 0.9f;

    void StartAction() override;

private:
    using Self = ActionPlaceItemInLocker;

    Vec3 placeFacedBy(const Object& player) const;
    void place(Ref<Object> item, Vec3 target);
    Routine slide(Ref<InventoryItem> item, Vec3 end);
    void freeze(Ref<Object> item) { run(freezeOnceDropped(itemOn(item))); }
    Routine freezeOnceDropped(Ref<InventoryItem> item);

    Command<Ref<Object>, Vec3> CmdPlaceItem{this, Sender::AnyClient, &Self::place};
    ClientCall<Ref<Object>> ClientRpcItemToActiveWait{this, &Self::freeze};
};

/// Takes only an electric item, and then nothing for a while.
class ActionUseCharger : public PlainAction {
public:
    Ref<Event> Charge;
    Ref<Event> Denied;
    float timeOffset = 3;

    void StartAction() override;

private:
    /// It refuses until then.
    float lastTimeUsed = 0;
};

} // namespace game
