/*
 * Fills the terminal's shop page with a scrolling list of wares and a cart beside it. Each ware
 * becomes a row with a StorePosition, and its controls hold either a ConsumableUI for tools bought
 * by number or a NonConsumable for ship upgrades. The buttons call methods on that entry, which
 * has the shop and a shared refusal event to work with. The order button calls the shop, and the
 * shop's OnCartClear brings up the thanks, so the cart's remarks are driven by events and not by
 * the buttons.
 */
#include "content/economy/parts.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "content/kit/widgets.h"
#include "content/kit/wires.h"
#include "game/economy/shop_entries.h"

namespace content {
namespace {
using namespace widgets;

constexpr float kRowHeight = 100, kCartWidth = 330;
constexpr Vec2 kControls{260, 76};

Samples till() {
    using namespace synth;
    return (crackle(0.2f, 90).level(0.4f) + chime(0.7f, 1760).after(0.18f) + chime(0.7f, 2349).after(0.27f))
        .level(0.35f);
}

// The group comes back inactive, so whatever is added to it stays unseen until its owner is
// switched on.
Object& hiddenGroup(Object& parent, std::string name) {
    Object& made = group(parent, std::move(name)).object();
    made.setActive(false);
    return made;
}

/// It is named after the ware, since each row has one with that caption.
template <class Entry, class Press>
Object& addControl(Object& holder, Entry& entry, const std::string& key, const Place& place, Press press,
                   Emphasis emphasis = Emphasis::Plain) {
    // A single character such as + or - counts as a sign. It is not passed as a caption key but
    // written straight into the text, and in larger type.
    const bool isSign = key.size() == 1;
    Button& made = button(holder, isSign ? "" : key, place, emphasis);
    Text& caption = *made.object().template getInChildren<Text>();
    caption.size = isSign ? 44 : 28;
    if (isSign) caption.text = key;
    // Gives names such as "Buy" followed by the ware's name. It reads the entry's storePosition,
    // which must therefore be set before any control is added.
    made.object().name = key + " " + entry.storePosition->Name;
    // std::invoke accepts a method of the entry or a function that takes the entry, which is why
    // callers can pass either. The entry is captured by reference and the press by value.
    made.clicked.connect(entry, [&entry, press] { std::invoke(press, entry); });
    return made.object();
}

// Sets up what both kinds of entry share. storePosition has to be assigned before the Buy control,
// which uses it for its name, and inCartUI must exist before the callers add their own controls to
// it.
template <class Entry>
Entry& addEntry(Object& controls, StorePosition& position, TerminalShop& shop, Event& refusal) {
    auto& entry = controls.add<Entry>();
    entry.storePosition = position;
    entry.terminalShop = shop;
    entry.CanNotBuyEvent = refusal;
    entry.buyButton = addControl(controls, entry, "Buy", stretch(), &Entry::AddToCart);
    // Comes after Buy and lies in the same controls box, so showing it takes the place of the Buy
    // button.
    entry.inCartUI = hiddenGroup(controls, "in the cart");
    return entry;
}

void addToolControls(ConsumableUI& entry) {
    // Each sign is 84 wide, which leaves 260 - 2 * 84 = 92 in the middle for the amount.
    constexpr Vec2 kSign{84, kControls.y};
    addControl(*entry.inCartUI, entry, "-", at(align::left, {}, kSign), &ConsumableUI::RemoveOne);
    addControl(*entry.inCartUI, entry, "+", at(align::right, {}, kSign), &ConsumableUI::AddOne);
    entry.orderAmoutText = text(*entry.inCartUI, "amount", stretch(kSign.x, 0, kSign.x, 0), {},
                                {.size = 40, .color = theme::paper, .typeface = Typeface::Bold});
}

void addUpgradeControls(NonConsumable& entry) {
    addControl(*entry.inCartUI, entry, "Remove", stretch(), &NonConsumable::RemoveFromCart, Emphasis::Danger);
    // Holds the controls for an upgrade that has been bought. It is a sibling of the cart group,
    // not a child, so the two can be shown independently.
    Object& owned = hiddenGroup(entry.object(), "owned");
    entry.afterPurchaseUI = owned;
    // Put away and Bring back fill the same box and call HideItem with opposite values, so only
    // one of them should be visible at a time.
    entry.storeButton =
        addControl(owned, entry, "Put away", stretch(), [](auto& own) { own.HideItem(true); });
    entry.bringBackButton =
        addControl(owned, entry, "Bring back", stretch(), [](auto& own) { own.HideItem(false); });
}

void addRow(Object& list, const Ware& ware, TerminalShop& shop, Event& refusal) {
    // kPriceEnd is the space kept on the right for the controls and the gaps around them: 260 plus
    // three gaps. The price takes the next 130, and the name ends where the price begins.
    constexpr float kIcon = 84, kPriceWidth = 130, kPriceEnd = kControls.x + 2 * theme::gap + theme::gap;
    Object& line = panel(list, "ware", row(0, kRowHeight)).object();
    image(line, "icon", at(align::left, {theme::gap, 0}, Vec2(kIcon)), ware.icon, kWhite);
    auto& position = line.add<StorePosition>();
    position.nameText = text(line, "name", stretch(kIcon + theme::padding, 4, kPriceEnd + kPriceWidth, 4), {},
                             {.size = 32, .color = theme::paper, .alignment = align::left});
    position.priceText = text(line, "price", at(align::right, {-kPriceEnd, 0}, {kPriceWidth, 60}), {},
                              {.size = 36, .alignment = align::right, .typeface = Typeface::Bold});
    // The ware has to be offered before the controls are built, because the branch on Consumable
    // and the names of the buttons both read from the position.
    position.offer(ware.name, ware.price, ware.upgrade);
    shop.positions.emplace_back(position);

    Object& controls = group(line, "controls", at(align::right, {-theme::gap, 0}, kControls)).object();
    if (position.Consumable)
        addToolControls(addEntry<ConsumableUI>(controls, position, shop, refusal));
    else
        addUpgradeControls(addEntry<NonConsumable>(controls, position, shop, refusal));
}

/// Shows the words in the cart for a moment.
Event& addRemark(Builder cart, const std::string& key, Color color, Sound sound) {
    Object& plate = image(cart, "remark", row(170, 90, theme::gap), nullptr, theme::ink).object();
    label(plate, key, stretch(), {.size = 30, .color = color, .typeface = Typeface::Bold});
    plate.setActive(false);
    // If the cart is switched off during the two seconds, the delayed hide below may not get to
    // run. This event hides the remark on disabling, so it is not still there when the page is
    // opened again.
    cart.event(hide(plate)).actionsOnDisable = true;
    return cart.event(show(plate), playSound(sound, {.range = 0}), after(2, {hide(plate)}));
}

} // namespace

void addShopPage(Builder page, TerminalShop& shop, const std::vector<Ware>& wares) {
    // Stretches from the bottom right corner to the top right corner, so the cart takes the page's
    // full height at a fixed width of 330.
    const Place cartPlace{align::bottomRight, align::topRight, align::right, {}, {kCartWidth, 0}};
    const Builder cart = page.on(panel(page, "cart", cartPlace).object());
    label(cart, "Cart", row(16, 50, theme::gap), {.size = theme::headingText, .color = theme::paper});
    shop.totalPrice =
        text(cart, "cart total", row(70, 96, theme::gap), {}, {.size = 72, .typeface = Typeface::Bold});
    label(cart, "Tools are dropped beside the ship wherever it lands.", row(280, 150, theme::padding),
          {.color = theme::dimAmber});

    // Thanks are tied to the cart being cleared and not to the press of the button, so a press
    // that leaves the cart as it was brings no thanks.
    Event& thanks = addRemark(cart, "Order sent", theme::good, till);
    shop.OnCartClear.connect(thanks, &Event::CallActions);
    Button& order =
        button(cart, "Order", at(align::bottom, {0, theme::padding}, {kCartWidth - 2 * theme::padding, 90}),
               Emphasis::Primary);
    order.object().getInChildren<Text>()->size = theme::headingText;
    order.clicked.connect(shop, &TerminalShop::MakeOrder);

    // One refusal remark serves every row, so it has to be made before the rows that store it.
    Event& refusal = addRemark(cart, "Not enough money", theme::danger, sounds::error);
    // The right margin is the cart's width plus a gap, which keeps the list from running under the
    // cart.
    Object& list = scrollView(page, "wares", stretch(0, 0, kCartWidth + theme::gap, 0)).content->object();
    for (const Ware& ware : wares) addRow(list, ware, shop, refusal);
}

} // namespace content
