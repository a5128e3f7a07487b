/*
 * Presses on the shop page become changes to a StorePosition and to the terminal's cart, after
 * which the row redraws its own buttons. A consumable keeps its state in the position, where Sold
 * means in the cart and OrderAmount says how many. A non-consumable needs its own inCart flag,
 * because there Sold means already bought.
 */
#include "game/economy/shop_entries.h"

namespace game {

void ShopEntry::onCreate() {
    terminalShop->OnCartClear.connect(*this, &ShopEntry::RemoveFromCart);
}

bool ShopEntry::canBuy() const {
    // What is in the cart counts as spent: with 100 in money and 70 in the cart, a price of 30
    // passes and 31 does not.
    if (terminalShop->Money >= storePosition->Price + terminalShop->TotalPrice) return true;
    callIfSet(CanNotBuyEvent);
    return false;
}

void ConsumableUI::AddToCart() {
    if (storePosition->Sold || !canBuy()) return;
    terminalShop->addToCart(*storePosition);
    setAmount(1);
}

void ConsumableUI::AddOne() {
    if (storePosition->Sold && canBuy()) setAmount(storePosition->OrderAmount + 1);
}

void ConsumableUI::RemoveOne() {
    // At an amount of 1 the position leaves the cart instead of staying there with zero.
    storePosition->OrderAmount > 1 ? setAmount(storePosition->OrderAmount - 1) : RemoveFromCart();
}

void ConsumableUI::RemoveFromCart() {
    if (!storePosition->Sold) return;
    terminalShop->removeFromCart(*storePosition);
    setAmount(0);
}

void ConsumableUI::setAmount(int amount) {
    storePosition->OrderAmount = amount;
    storePosition->Sold = amount > 0;
    orderAmoutText->text = std::to_string(amount);
    buyButton->setActive(amount == 0);
    inCartUI->setActive(amount > 0);
    terminalShop->CalculateTotalPrice();
}

void NonConsumable::AddToCart() {
    if (inCart || storePosition->Sold || !canBuy()) return;
    inCart = true;
    terminalShop->addToCart(*storePosition);
    refresh();
}

void NonConsumable::RemoveFromCart() {
    // Clears the flag and tests its old value at once, so a second call, such as onDisable after
    // the cart was cleared, does nothing.
    if (!std::exchange(inCart, false)) return;
    terminalShop->removeFromCart(*storePosition);
    refresh();
}

void NonConsumable::HideItem(bool state) {
    if (!storePosition->Sold) return;
    storePosition->setOwnership(true, state);
    refresh();
    terminalShop->CmdHideNonConsumableItem(storePosition->Name, state);
}

void NonConsumable::onCreate() {
    ShopEntry::onCreate();
    terminalShop->OnOrderNonConcumable.connect(*this, [this] {
        if (storePosition->Sold) RemoveFromCart(); // somebody else was quicker
        refresh();
    });
}

void NonConsumable::refresh() {
    buyButton->setActive(!storePosition->Sold && !inCart);
    inCartUI->setActive(inCart);
    afterPurchaseUI->setActive(storePosition->Sold);
    storeButton->setActive(!storePosition->Stored);
    bringBackButton->setActive(storePosition->Stored);
}

} // namespace game
