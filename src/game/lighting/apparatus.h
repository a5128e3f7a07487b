#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// The facility's power source in its socket. Whoever pulls it gets the item, and soon every room is dark.
class ApparatusPickUp : public Networked {
public:
    Template apparatusPrefab;
    /// On the taker's phone, as the lights go out. Not below this object, which is off by then.
    Ref<Event> turnOffLightEvent;
    float lightOffDelay = 2.5f;

    void PickUp();

private:
    using Self = ApparatusPickUp;

    void leaveSocket(bool, bool) { object().setActive(false); }
    void handOver(Connection& taker);
    void take(Ref<Object> item);
    void turnOffLight();
    void darkenRooms();
    void relight();

    Synced<bool> isPickedUp{this, false, &Self::leaveSocket};
    Command<> CmdPickUp{this, Sender::AnyClient, &Self::handOver};
    Command<> CmdTrunOffTheLights{this, Sender::AnyClient, &Self::darkenRooms};
    TargetCall<Ref<Object>> TargetRpcPickUpItem{this, &Self::take};
    ClientCall<> ClientRpcUpdateAplyers{this, &Self::relight};
};

} // namespace game
