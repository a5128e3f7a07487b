/*
 * Brings ordered tools down on the host, one landing at a time. A new order, the first delayed
 * call or the end of a landing leads to `processDelivery`, which starts the landing event if the
 * craft is free and something is on order. That event calls back to unload the tools and, at the
 * end, to free the craft.
 */
#include "game/economy/delivery.h"

#include "engine/physics/rigid_body.h"
#include "game/common/markers.h"
#include "game/economy/shop.h"
#include "game/items/registry.h"
#include "game/sync/network_parenting.h"

namespace game {

void OrderDelivery::TakeDeliveredItems() {
    constexpr float kScatter = 0.2f;
    auto* registry = AllSpawnableItems::instance(runtime());
    if (!isServer() || !registry) return;
    std::vector<Parcel> parcels;
    // Empties the order before spawning, so nothing comes twice and whatever is ordered from now
    // on waits for the next landing.
    for (const std::string& name : std::exchange(terminalShop->consumableOrder, {})) {
        const InventoryItem* tool = registry->spawn(name, position());
        if (!tool) continue;
        const Vec3 ground = registry->GetHitPoint(random().pick(dropPoints)->position());
        // Shifts each tool a little sideways, so that those sharing a drop point do not end up in
        // one spot.
        const Vec3 aside{random().real(-kScatter, kScatter), 0, random().real(-kScatter, kScatter)};
        parcels.push_back({tool->object(), ground + tool->restingOffset() + aside});
    }
    run(drop(std::move(parcels)));
}

void OrderDelivery::DeliveryDone() {
    // Cleared first, because `processDelivery` does nothing while it is set.
    orderInProcess = false;
    processDelivery();
}

void OrderDelivery::onStartServer() {
    constexpr float kFirstCall = 7;
    terminalShop = find<TerminalShop>(Inactive::Include);
    terminalShop->OnOrder.connect(*this, &OrderDelivery::processDelivery);
    // Not `DeliveryDone`, which would start a second landing in the middle of an early one.
    after(kFirstCall, [this] { processDelivery(); });
}

void OrderDelivery::processDelivery() {
    if (!isServer() || orderInProcess || terminalShop->consumableOrder.empty()) return;
    orderInProcess = true;
    landEvent->Action();
}

Routine OrderDelivery::drop(std::vector<Parcel> parcels) {
    constexpr float kRate = 0.08f, kClearance = 0.1f;
    const Vec3 start = position();
    co_await eachStep(kRate, [&](float progress) {
        for (const auto& [tool, target] : parcels)
            if (tool) tool->setPosition(blend(start, target + kUp * kClearance, progress));
    });
    const auto* map = find<mapTag>(Inactive::Include);
    for (const auto& [tool, target] : parcels) {
        // A tool that was destroyed or picked up on the way down is left alone, or it would be
        // pulled away from its holder.
        if (!itemOn(tool) || itemOn(tool)->holder()) continue;
        tool->setPosition(target);
        if (auto* body = tool->get<RigidBody>()) body->setVelocity({});
        RpcPlayDropSound(tool);
        if (map) tool->require<NetworkParenting>().SetParent(map->object(), false);
    }
}

void OrderDelivery::playDropSound(Ref<Object> tool) {
    PlaySoundOnCollision::playOn(tool);
}

} // namespace game
