/*
 * Sells tools and ship upgrades: the cart stays on the phone that fills it, while the host decides
 * on the order, takes the money and keeps the list of tools to deliver. An order travels as names,
 * which the host looks up and prices in its own catalogue. Bought upgrades reach the peers through
 * calls that end in applyUpgrades or withdrawUpgrades, and a joining client asks for a replay of
 * them.
 */
#include "game/economy/shop.h"

#include "game/common/localization.h"
#include "game/economy/money.h"

namespace game {

void StorePosition::offer(std::string name, int price, Ref<Object> upgrade) {
    Item = upgrade;
    Name = std::move(name);
    Price = price;
    Consumable = !upgrade;
    nameText->text = "* " + Name;
    priceText->text = asMoney(price);
}

void StorePosition::setOwnership(bool isBought, bool isStored) {
    Sold = isBought;
    Stored = isStored;
    // Call this for upgrades only, as a tool has no Item to switch.
    Item->setActive(isBought && !isStored);
}

void StorePosition::onStart() {
    // Just the shown text is translated; Name must stay as it is, because orders and saves are
    // matched by it.
    nameText->text = "* " + Localize(runtime(), Name);
}

void TerminalShop::addToCart(StorePosition& position) {
    cart.emplace_back(position);
    CalculateTotalPrice();
}

void TerminalShop::removeFromCart(StorePosition& position) {
    // This drops all entries of the position, even if it was added more than once.
    std::erase(cart, Ref(position));
    CalculateTotalPrice();
}

void TerminalShop::CalculateTotalPrice() {
    TotalPrice = 0;
    // Three units of a tool at 20 and one upgrade at 100 make 160; an upgrade's OrderAmount is not
    // looked at.
    for (const Ref<StorePosition>& position : cart)
        TotalPrice += position->Price * (position->Consumable ? position->OrderAmount : 1);
    totalPrice->text = asMoney(TotalPrice);
}

void TerminalShop::MakeOrder() {
    if (cart.empty()) return;
    Names tools, upgrades;
    // A tool is listed once for each unit, so the host gets the quantity from the repeated names.
    for (const Ref<StorePosition>& position : cart) {
        if (position->Consumable)
            tools.insert(tools.end(), position->OrderAmount, position->Name);
        else
            upgrades.push_back(position->Name);
    }
    CmdProcessOrder(TotalPrice, tools, upgrades);
    cart.clear();
    OnCartClear();
    CalculateTotalPrice();
}

void TerminalShop::LoadData(int money, const Names& lastOrder, const Names& nonConsumableItemsNames,
                            const std::vector<bool>& nonConsumableItemsStoreValue) {
    Money = money;
    if (!lastOrder.empty()) consumableOrder = lastOrder;
    applyUpgrades(nonConsumableItemsNames, nonConsumableItemsStoreValue);
}

TerminalShop::Upgrades TerminalShop::GetNonConsumableItemsState() const {
    Upgrades bought;
    for (const Ref<StorePosition>& position : positions) {
        if (position->Consumable || !position->Sold) continue;
        bought.names.push_back(position->Name);
        bought.stored.push_back(position->Stored);
    }
    return bought;
}

void TerminalShop::ShopReset() {
    Money = Constants::TerminalDefaultMoney;
    // The host withdraws at once and does not wait for its own call to come round; a second
    // withdrawal changes nothing.
    withdrawUpgrades();
    RpcShopReset();
}

void TerminalShop::onStartClient() {
    moneyAmount->text = asMoney(Money);
    CalculateTotalPrice();
    if (!isServer()) CmdSyncStorePositions();
}

void TerminalShop::onMoneyAmountChanged(int, int money) {
    moneyAmount->text = asMoney(money);
}

StorePosition* TerminalShop::positionNamed(const std::string& name, bool isTool) const {
    for (const Ref<StorePosition>& position : positions)
        if (position->Name == name && position->Consumable == isTool) return position.get();
    return nullptr;
}

void TerminalShop::processOrder(int, const Names& tools, const Names& upgrades) {
    // Summed in 64 bits, so that a long list of names cannot wrap round to a small price.
    std::int64_t price = 0;
    Names soldTools, soldUpgrades;
    for (const std::string& name : tools) {
        // What is not in the catalogue must not be delivered either: the craft can make any item.
        const StorePosition* tool = positionNamed(name, true);
        if (!tool) continue;
        price += tool->Price;
        soldTools.push_back(name);
    }
    for (const std::string& name : upgrades) {
        const StorePosition* upgrade = positionNamed(name, false);
        // An upgrade already bought, or named twice in one order, is dropped and not charged.
        if (!upgrade || upgrade->Sold || std::ranges::count(soldUpgrades, name)) continue;
        price += upgrade->Price;
        soldUpgrades.push_back(name);
    }
    // The order stands or falls as a whole: with 100 in hand, 60 and 50 buy nothing. Passing this
    // test also means that the price fits an int below.
    if (price > Money) return;

    if (!soldTools.empty()) {
        consumableOrder.insert(consumableOrder.end(), soldTools.begin(), soldTools.end());
        OnOrder();
    }
    if (!soldUpgrades.empty()) {
        installUpgrades(soldUpgrades); // at once, for an order that follows in this frame
        RpcOnNonConsumableOrder(soldUpgrades);
    }
    Money -= int(price);
}

// A missing stored entry counts as not stored, which is what lets installUpgrades pass an empty
// list. This grants ownership but does not take any away; withdrawUpgrades does that.
void TerminalShop::applyUpgrades(const Names& names, const std::vector<bool>& stored) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (StorePosition* upgrade = positionNamed(names[i], false))
            upgrade->setOwnership(true, i < stored.size() && stored[i]);
    OnOrderNonConcumable();
}

void TerminalShop::withdrawUpgrades() {
    for (const Ref<StorePosition>& position : positions)
        if (!position->Consumable) position->setOwnership(false, false);
    OnOrderNonConcumable();
}

void TerminalShop::relayStoring(const std::string& name, bool stored) {
    // Storing goes through applyUpgrades, which marks the upgrade as bought, so without the Sold
    // test this request would give it away for nothing.
    if (const StorePosition* upgrade = positionNamed(name, false); upgrade && upgrade->Sold)
        RpcHideNonConsumableItem(name, stored);
}

void TerminalShop::replayTo(Connection& sender) {
    const auto [names, stored] = GetNonConsumableItemsState();
    TargetRpcSyncStorePositions(sender, names, stored);
}

} // namespace game
