#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"
#include "game/common/constants.h"
#include "game/common/event.h"

namespace game {

/// One thing that the shop sells: a tool, by the unit, or an upgrade of the ship, once.
class StorePosition : public Component {
public:
    /// The upgrade on the ship; unset for a tool.
    Ref<Object> Item;
    /// The key in orders and saved games.
    std::string Name;
    int Price = 0;
    /// Units of a tool in this phone's cart.
    int OrderAmount = 0;
    bool Consumable = false;
    /// A tool is in this phone's cart; an upgrade is bought.
    bool Sold = false;
    /// An upgrade is bought, but put away.
    bool Stored = false;
    Ref<Text> nameText;
    Ref<Text> priceText;

    /// Writes the two texts too. Without an upgrade, the name is that of a tool in the item registry.
    void offer(std::string name, int price, Ref<Object> upgrade);
    /// Shows or hides an upgrade to match.
    void setOwnership(bool isBought, bool isStored);

private:
    void onStart() override;
};

/// On the ship: its money, this phone's cart, and on the host the tools that are on order.
class TerminalShop : public Networked {
public:
    using Names = std::vector<std::string>;
    struct Upgrades {
        Names names;
        std::vector<bool> stored;
    };

    /// On the host, when tools are ordered.
    Signal<> OnOrder;
    /// On every peer, when upgrades are bought, stored, brought back or withdrawn.
    Signal<> OnOrderNonConcumable;
    Signal<> OnCartClear;
    /// The catalogue, the same on every peer.
    std::vector<Ref<StorePosition>> positions;
    Ref<Text> totalPrice;
    Ref<Text> moneyAmount;
    Synced<int> Money{this, Constants::TerminalDefaultMoney, &TerminalShop::onMoneyAmountChanged};
    /// Of this phone's cart.
    int TotalPrice = 0;
    /// On the host: one name for each unit that is paid for and not delivered yet.
    Names consumableOrder;

    void addToCart(StorePosition& position);
    void removeFromCart(StorePosition& position);
    void CalculateTotalPrice();
    void MakeOrder();

    // On the host.
    void LoadData(int money, const Names& lastOrder, const Names& nonConsumableItemsNames,
                  const std::vector<bool>& nonConsumableItemsStoreValue);
    Upgrades GetNonConsumableItemsState() const;
    void ShopReset();

private:
    using Self = TerminalShop;

    void onStartClient() override;
    void onMoneyAmountChanged(int before, int money);
    StorePosition* positionNamed(const std::string& name, bool isTool) const;
    void processOrder(int claimedPrice, const Names& tools, const Names& upgrades);
    void applyUpgrades(const Names& names, const std::vector<bool>& stored);
    void installUpgrades(const Names& names) { applyUpgrades(names, {}); }
    void withdrawUpgrades();
    void relayStoring(const std::string& name, bool stored);
    void storeUpgrade(const std::string& name, bool stored) { applyUpgrades({name}, {stored}); }
    void replayTo(Connection& sender);

    std::vector<Ref<StorePosition>> cart;

    ClientCall<Names> RpcOnNonConsumableOrder{this, &Self::installUpgrades};
    ClientCall<std::string, bool> RpcHideNonConsumableItem{this, &Self::storeUpgrade};
    ClientCall<> RpcShopReset{this, &Self::withdrawUpgrades};
    Command<> CmdSyncStorePositions{this, Sender::AnyClient, &Self::replayTo};
    TargetCall<Names, std::vector<bool>> TargetRpcSyncStorePositions{this, &Self::applyUpgrades};

public:
    /// The price as the sender sees it, the tools and the upgrades. The host goes by its own prices.
    Command<int, Names, Names> CmdProcessOrder{this, Sender::AnyClient, &Self::processOrder};
    Command<std::string, bool> CmdHideNonConsumableItem{this, Sender::AnyClient, &Self::relayStoring};
};

} // namespace game
