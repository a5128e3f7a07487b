#pragma once

#include "engine/ui/text.h"
#include "game/items/item.h"

namespace game {

class quota;
class TerminalShop;

/// The company's counter. The host accepts items, counts the bell and pays; every peer keeps its own list
/// for the receipt. As an action, it hands in what the local player holds.
class ActionSellItem : public Networked, public IAction {
public:
    Ref<WorldText> companyRateTMPR;
    /// The drop points, used in turn.
    std::vector<Ref<Object>> targets;
    /// How long an item slides.
    float seconds = 3;
    Ref<SoundSource> emptyHands;
    Ref<SoundSource> putItem;
    /// On the host: the one at a payout, the other in place of it.
    Ref<Event> takeItem;
    Ref<Event> krakenAtack;
    Ref<Text> totalValueText, companyRate, companyCheckout, soldItemsNamesText, soldItemsPricesText;
    /// From the first ring to the payout, and to the earliest attack.
    float secondsToAction = 10;
    float possibleAttackTime = 5;

    void StartAction() override;
    /// It does nothing on a client.
    void RingBell();
    /// On the host: what is on the counter now, and nothing that comes meanwhile, is destroyed then.
    void removeItemsAfter(float delay);

    Command<Ref<Object>> CmdSellItem{this, Sender::AnyClient, &ActionSellItem::accept};

private:
    void onStartClient() override;
    void accept(Ref<Object> item);
    Routine slide(Ref<InventoryItem> item);
    Routine waitForPayout();
    void takeItems();
    void replayTo(Connection& sender);

    void addToCounter(Ref<Object> item);
    void listItem(Ref<Object> item, int value);
    void playDropSound(Ref<Object> item) { PlaySoundOnCollision::playOn(item); }
    void fillReceipt(int earnedAfterTax);
    void clearCounter();

    std::vector<Ref<InventoryItem>> items;
    std::string soldItemsNames, soldItemsPrices;
    int moneyAmount = 0;
    int ringsToAction = 0;
    int companyRateAmount = 0;
    int targetIndex = 0;
    Ref<quota> quotaInstance;
    Ref<TerminalShop> terminalShop;
    /// It counts while `payoutWait` runs.
    float firstRingTime = 0;
    RoutineSlot payoutWait{this};

    ClientCall<Ref<Object>> RpcSellItem{this, &ActionSellItem::addToCounter};
    ClientCall<Ref<Object>> RpcPlayDropSound{this, &ActionSellItem::playDropSound};
    ClientCall<int> RpcOutputView{this, &ActionSellItem::fillReceipt};
    ClientCall<> RpcClearData{this, &ActionSellItem::clearCounter};
    /// Tells a late joiner what lies on the counter already.
    Command<> CmdSyncCounter{this, Sender::AnyClient, &ActionSellItem::replayTo};
    TargetCall<Ref<Object>, int> TargetRpcListItem{this, &ActionSellItem::listItem};
};

/// Hands in the items that are thrown into its trigger volume.
class SellItemOnTrigger : public Networked {
public:
    Ref<ActionSellItem> actionSellItem;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Shows the take rate as it is when this is enabled.
class CompanyTakeRateTag : public Component {
public:
    Ref<Text> comanyTakeRate;

private:
    void onEnable() override;
};

} // namespace game
