#pragma once

#include "game/economy/shop.h"

namespace game {

/// What the rows of the shop's page have in common. A row that goes out of sight leaves the cart.
class ShopEntry : public Component {
public:
    Ref<StorePosition> storePosition;
    Ref<TerminalShop> terminalShop;
    Ref<Object> buyButton;
    /// Shown in place of the buy button while the position is in the cart.
    Ref<Object> inCartUI;
    Ref<Event> CanNotBuyEvent;

    virtual void RemoveFromCart() = 0;

protected:
    void onCreate() override;
    void onDisable() override { RemoveFromCart(); }
    /// Runs `CanNotBuyEvent` when one more is too dear.
    bool canBuy() const;
};

class ConsumableUI : public ShopEntry {
public:
    Ref<Text> orderAmoutText;

    void AddToCart();
    void AddOne();
    void RemoveOne();
    void RemoveFromCart() override;

private:
    void setAmount(int amount);
};

class NonConsumable : public ShopEntry {
public:
    /// Shown once it is bought. It holds the other two, of which one is shown.
    Ref<Object> afterPurchaseUI;
    Ref<Object> storeButton;
    Ref<Object> bringBackButton;

    void AddToCart();
    void RemoveFromCart() override;
    void HideItem(bool state);

private:
    void onCreate() override;
    void onEnable() override { refresh(); }
    void refresh();

    bool inCart = false;
};

} // namespace game
