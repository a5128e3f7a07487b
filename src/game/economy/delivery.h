#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

class TerminalShop;

/// On the delivery craft of a destination: brings the tools that are on order. It acts on the host.
class OrderDelivery : public Networked {
public:
    /// Must call `TakeDeliveredItems` when the craft is down, and `DeliveryDone` when it has left.
    /// While its object is switched off, nothing comes.
    Ref<Event> landEvent;
    std::vector<Ref<Object>> dropPoints;

    void TakeDeliveredItems();
    void DeliveryDone();

private:
    struct Parcel {
        Ref<Object> tool;
        Vec3 target;
    };

    void onStartServer() override;
    void processDelivery();
    Routine drop(std::vector<Parcel> parcels);
    void playDropSound(Ref<Object> tool);

    Ref<TerminalShop> terminalShop;
    bool orderInProcess = false;
    ClientCall<Ref<Object>> RpcPlayDropSound{this, &OrderDelivery::playDropSound};
};

} // namespace game
