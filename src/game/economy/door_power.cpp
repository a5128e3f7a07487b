/*
 * Moves the door's power up or down on each peer's own meter, and hands a late joiner the host's
 * level.
 */
#include "game/economy/door_power.h"

#include "game/economy/money.h"

namespace game {

void ShipDoorController::constantPowerLevelChange(int ChangeSpeed) {
    powerConsumtion = ChangeSpeed;
    meter.run(keepChanging());
}

void ShipDoorController::onStartClient() {
    setPower(doorPower);
    if (!isServer()) CmdSyncValue();
}

Routine ShipDoorController::keepChanging() {
    // The change comes before the test, so a full meter can start to drain. From 100 at -4, the
    // 25th pass reaches 0.
    do {
        setPower(doorPower + powerConsumtion);
        co_await seconds(1);
    } while (doorPower > 0 && doorPower < kFull);
    if (doorPower == 0) callIfSet(openDoor);
}

void ShipDoorController::setPower(int power) {
    doorPower = std::clamp(power, 0, kFull);
    powerMeterText->text = asPercent(doorPower);
}

void ShipDoorController::catchUp(int power, bool closed) {
    setPower(power);
    closed ? constantPowerLevelChange(kDrain) : callIfSet(localOpenDoor);
}

} // namespace game
