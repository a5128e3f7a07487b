/*
 * Takes in items for sale on the host and keeps a matching receipt on every peer. `accept` marks
 * an item, has the peers list it and slides it to a drop point. The first ring of the bell starts
 * the wait for the payout, and enough further rings replace that payout with the attack. At the
 * payout the host credits the quota and the shop, has the peers fill in their receipts from their
 * own totals, and only then clears them.
 */
#include "game/economy/counter.h"

#include "engine/ui/pointer_events.h"
#include "game/common/markers.h"
#include "game/crew/body.h"
#include "game/economy/money.h"
#include "game/economy/quota.h"
#include "game/economy/shop.h"
#include "game/economy/sold_bodies.h"
#include "game/items/inventory.h"
#include "game/sync/local_player.h"
#include "game/sync/network_parenting.h"

namespace game {

void ActionSellItem::StartAction() {
    const auto* inventory = ofLocalPlayer<Inventory>(runtime());
    const InventoryItem* item = inventory ? inventory->heldItem() : nullptr;
    if (!item) return emptyHands->play();
    // The drop has to come before the sale, because `accept` refuses an item that still has a
    // holder.
    Ref(ofLocalPlayer<DropButtonTag>(runtime()))->onDropEvent->click({});
    CmdSellItem(item->object());
}

// The first ring draws the number of further rings and does not count itself. If 5 is drawn, the
// sixth ring brings the count to 0 and triggers the attack, provided that `possibleAttackTime` has
// passed since the first. If it has not, the count stays at 0 and the first ring after that time
// triggers it, unless the payout comes sooner.
void ActionSellItem::RingBell() {
    constexpr int kLeastRings = 4, kRingsLimit = 7;
    if (!isServer()) return;
    if (!payoutWait.isRunning()) {
        firstRingTime = now();
        ringsToAction = random().integer(kLeastRings, kRingsLimit);
        return payoutWait.run(waitForPayout());
    }
    ringsToAction = std::max(ringsToAction - 1, 0);
    if (ringsToAction > 0 || now() - firstRingTime < possibleAttackTime) return;
    payoutWait.stop();
    callIfSet(krakenAtack);
}

void ActionSellItem::removeItemsAfter(float delay) {
    // Copies the list now, because `clearCounter` empties it at the payout. An item may be gone by
    // the time the delay ends, so each is checked again.
    after(delay, [this, sold = items] {
        for (const Ref<InventoryItem>& item : sold)
            if (item && item->netId()) network().destroy(item->object());
    });
}

void ActionSellItem::onStartClient() {
    quotaInstance = find<quota>(Inactive::Include);
    terminalShop = find<TerminalShop>(Inactive::Include);
    companyRateAmount = quotaInstance->takeRate;
    companyRateTMPR->text = asPercent(companyRateAmount);
    // The host has the list already and only picks where the drop points start; other peers ask
    // for what they missed.
    if (isServer())
        targetIndex = random().integer(0, int(targets.size()));
    else
        CmdSyncCounter();
}

void ActionSellItem::replayTo(Connection& sender) {
    // Sends the host's current value, which is 0 for a body that was sold before. `listItem` skips
    // an item that the joiner has already listed.
    for (const Ref<InventoryItem>& item : items)
        if (item) TargetRpcListItem(sender, item->object(), item->Value);
}

void ActionSellItem::accept(Ref<Object> item) {
    InventoryItem* offered = itemOn(item);
    if (!offered || offered->isHandedIn || offered->holder()) return;
    // Set before anything is sent out, so a second request for the same item is turned down.
    offered->isHandedIn = true;
    RpcSellItem(item);
    run(slide(offered));
}

Routine ActionSellItem::slide(Ref<InventoryItem> item) {
    constexpr float kClearance = 0.05f;
    // Goes round the drop points: with three of them, 2 is followed by 0.
    targetIndex = (targetIndex + 1) % int(targets.size());
    const Ref<Object> point = targets[targetIndex], sliding = item->object();
    // The ship keeps what counts as carried, and with that the whole map that it was a child of.
    while (item && item->carrying) co_await nextFrame();
    if (!item) co_return;
    sliding->require<NetworkParenting>().UnSetParent();
    sliding->setParent(point.get());

    // Measured after the change of parent, so both ends are relative to the drop point.
    const Vec3 start = sliding->localPosition(), end = item->restingOffset();
    for (float elapsed = 0; elapsed < seconds; elapsed += deltaTime()) {
        const float t = elapsed / seconds;
        sliding->setLocalPosition(blend(start, end + kUp * kClearance, t));
        sliding->setLocalRotation(blend(sliding->localRotation(), Quat(), t));
        co_await nextFrame();
        if (!sliding) co_return;
    }
    // The loop ends short of the full share and aims slightly above the surface, so the exact
    // resting place is set here.
    sliding->setLocalPosition(end);
    RpcPlayDropSound(sliding);
}

Routine ActionSellItem::waitForPayout() {
    // Needs the namespace, because the member `seconds` hides the engine's function here.
    co_await engine::seconds(secondsToAction);
    if (!items.empty()) takeItems();
}

void ActionSellItem::takeItems() {
    // Fired while the list is still filled: a `removeItemsAfter` called once it is cleared would
    // have nothing to remove.
    callIfSet(takeItem);
    // Whole-number division drops the fraction: 99 at a rate of 50 earns 49.
    const int earnedAfterTax = moneyAmount * companyRateAmount / 100;
    quotaInstance->AddToTotal(earnedAfterTax);
    terminalShop->Money = cappedSum(terminalShop->Money, earnedAfterTax);
    RpcOutputView(earnedAfterTax);
    RpcClearData();
}

void ActionSellItem::addToCounter(Ref<Object> item) {
    InventoryItem* sold = itemOn(item);
    // Checked here as well as in `listItem`, because a repeat would find the body already sold and
    // set its value to 0.
    if (!sold || std::ranges::count(items, Ref(sold))) return;
    const auto* body = item->getInChildren<RagdollInit>(Inactive::Include);
    if (auto* limiter = body ? find<RagdollPriceLimiter>() : nullptr) {
        if (limiter->IsBodySoldInThisQuota(body->TargetIdentity))
            sold->Value = 0;
        else
            limiter->SellBody(body->TargetIdentity);
    }
    putItem->play();
    listItem(item, sold->Value);
}

void ActionSellItem::listItem(Ref<Object> item, int value) {
    InventoryItem* sold = itemOn(item);
    if (!sold || std::ranges::count(items, Ref(sold))) return;
    moneyAmount += value;
    // Names and prices each gain one line per item, which keeps the two columns of the receipt
    // level.
    soldItemsNames += item->require<Event>().Discription + ":\n";
    soldItemsPrices += asMoney(value) + "\n";
    items.emplace_back(sold);
}

void ActionSellItem::fillReceipt(int earnedAfterTax) {
    totalValueText->text = asMoney(moneyAmount);
    soldItemsNamesText->text = soldItemsNames;
    soldItemsPricesText->text = soldItemsPrices;
    companyRate->text = asPercent(companyRateAmount);
    companyCheckout->text = asMoney(earnedAfterTax);
}

void ActionSellItem::clearCounter() {
    moneyAmount = 0;
    soldItemsNames.clear();
    soldItemsPrices.clear();
    items.clear();
}

void SellItemOnTrigger::onTriggerEnter(Collider& other) {
    // The item comes to rest on every phone when the host has accepted it, and not on a client's guess.
    if (isServer() && itemOn(other.object())) actionSellItem->CmdSellItem(other.object());
}

void CompanyTakeRateTag::onEnable() {
    if (const auto* cycle = find<quota>(Inactive::Include))
        comanyTakeRate->text = asPercent(cycle->GetTakeRate());
}

} // namespace game
