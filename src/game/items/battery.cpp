/*
 * Runs the shown battery down locally and passes its state on through commands. On the receiving
 * side these look the item up and either store its status or relay the event to its battery.
 */
#include "game/items/battery.h"

namespace game {

void BatterySlider::SetUpBattery(float charge, float dischargeSpeed, Ref<ElectricItem> battery,
                                 bool isDiscarged) {
    Battery->setValue(charge);
    electricItem = battery;
    wasteSpeed = dischargeSpeed;
    discharge = isDiscarged;
}

void BatterySlider::UpdateItemStatus() {
    if (!electricItem) return;
    // This phone's copy too: the item may be selected again before the host has answered.
    electricItem->UpdateStatus(Battery->value(), discharge);
    CmdUpdateStatus(itemObject(), Battery->value(), discharge);
}

void BatterySlider::Recharge() {
    if (!electricItem) return;
    Battery->setValue(Battery->maxValue);
    // Cleared before UpdateItemStatus, which sends this flag along with the refilled value.
    discharge = false;
    CmdRechargeEvent(itemObject());
    UpdateItemStatus();
}

void BatterySlider::onStep() {
    if (!isUsing || !electricItem || discharge) return;
    // The loss is for each step, not each second: at 0.005, a charge of 1 lasts about 200 steps
    // down to 0.
    Battery->setValue(Battery->value() - wasteSpeed);
    if (Battery->value() > Battery->minValue) return;
    // Also stops the next step at the top, so running flat is announced once.
    discharge = true;
    CmdDischargeEvent(itemObject());
    // Or whoever joins later would see it shine.
    UpdateItemStatus();
}

ElectricItem* BatterySlider::batteryOf(const Ref<Object>& item) const {
    // An item that is not found gives null, and the callers then drop the command.
    const InventoryItem* found = itemHeldBy(*this, item);
    return found ? found->electricItem.get() : nullptr;
}

void BatterySlider::writeStatus(Ref<Object> item, float newCapacity, bool newDischarge) {
    if (ElectricItem* battery = batteryOf(item)) battery->UpdateStatus(newCapacity, newDischarge);
}

void BatterySlider::relayDischarge(Ref<Object> item) {
    if (ElectricItem* battery = batteryOf(item)) battery->RpcDischargeEvent();
}

void BatterySlider::relayRecharge(Ref<Object> item) {
    if (ElectricItem* battery = batteryOf(item)) battery->RpcRechargeEvent();
}

} // namespace game
