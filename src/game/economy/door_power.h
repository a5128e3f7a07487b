#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"
#include "game/common/event.h"

namespace game {

/// The power that holds the ship's door shut. Every peer runs a meter of its own.
class ShipDoorController : public Networked {
public:
    /// In percent a second; a late joiner takes it that a closed door drains at this rate.
    static constexpr int kDrain = -4;

    /// When the power has run out.
    Ref<Event> openDoor;
    /// On a late joiner, when the meter is not draining.
    Ref<Event> localOpenDoor;
    Ref<WorldText> powerMeterText;

    /// In percent a second, beginning at once, until the meter is full or empty.
    void constantPowerLevelChange(int ChangeSpeed);

private:
    static constexpr int kFull = 100;

    void onStartClient() override;
    Routine keepChanging();
    void setPower(int power);
    void replayTo(Connection& sender) { TargetRpcSyncPower(sender, doorPower, powerConsumtion < 0); }
    void catchUp(int power, bool closed);

    int doorPower = kFull;
    int powerConsumtion = 0;
    RoutineSlot meter{this};
    Command<> CmdSyncValue{this, Sender::AnyClient, &ShipDoorController::replayTo};
    TargetCall<int, bool> TargetRpcSyncPower{this, &ShipDoorController::catchUp};
};

} // namespace game
