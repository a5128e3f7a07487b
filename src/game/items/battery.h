#pragma once

#include "engine/ui/controls.h"
#include "game/items/item.h"

namespace game {

/// The local player's battery bar. The charge runs down here, and the host hears of it only when the item
/// changes hands or runs flat. Every copy of a player keeps this component; the slider is on the HUD.
class BatterySlider : public Networked {
public:
    Ref<Slider> Battery;
    /// The battery that it shows, if any.
    Ref<ElectricItem> electricItem;

    void SetUpBattery(float charge, float dischargeSpeed, Ref<ElectricItem> battery, bool isDiscarged);
    void UseBattery(bool state) { isUsing = state && electricItem; }
    /// Tells the host the charge of the battery that it shows.
    void UpdateItemStatus();
    void Recharge();

private:
    void onStep() override;
    Object& itemObject() const { return *electricItem->object().parent(); }
    ElectricItem* batteryOf(const Ref<Object>& item) const;
    void writeStatus(Ref<Object> item, float newCapacity, bool newDischarge);
    void relayDischarge(Ref<Object> item);
    void relayRecharge(Ref<Object> item);

    float wasteSpeed = 0.005f;
    bool isUsing = false;
    bool discharge = false;

    Command<Ref<Object>, float, bool> CmdUpdateStatus{this, Sender::Owner, &BatterySlider::writeStatus};
    Command<Ref<Object>> CmdDischargeEvent{this, Sender::Owner, &BatterySlider::relayDischarge};
    Command<Ref<Object>> CmdRechargeEvent{this, Sender::Owner, &BatterySlider::relayRecharge};
};

} // namespace game
