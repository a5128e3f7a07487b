/*
 * Gives the player an inventory and the slots, buttons and gauges that show it. addInventory puts
 * the Inventory on the player's root, then lets its helpers build the widgets on the HUD's
 * controls layer and store references to them in it. Clicks and keys go from the widgets to
 * Inventory methods, while the parts that depend on what is carried start switched off and are
 * left for it to show. The logic sits on the root because the HUD is destroyed on other players'
 * copies and the root is not.
 */
#include "content/avatar/equipment.h"
#include "content/avatar/player.h"
#include "game/common/markers.h"
#include "game/items/battery.h"
#include "game/items/hands.h"
#include "game/items/inventory.h"
#include "game/player/controller.h"
#include "game/player/touch_controls.h"

namespace content {
namespace {
using namespace widgets;

// Also sets the number keys: four slots take the keys from Digit1 to Digit4.
constexpr int kSlotCount = 4;

// Hands back the object it was given, so that it can be hidden and stored in one statement.
Object& switchedOff(Object& object) {
    object.setActive(false);
    return object;
}

Image& plateImage(Object& parent, std::string name, const Place& place, Texture texture, Color color) {
    Image& made = image(parent, std::move(name), place, texture, color);
    made.border = theme::plateBorder;
    return made;
}

void addSlot(PlayerParts& player, Inventory& inventory, int index) {
    constexpr float kSize = 82, kStride = 90;
    // Centres the row on the screen: the indices 0 to 3 give x = -135, -45, 45 and 135, with 90 -
    // 82 = 8 between neighbours.
    const Vec2 offset{kStride * (float(index) - (kSlotCount - 1) / 2.0f), 18};
    Object& face =
        plateImage(*player.hud.controls, fmt::format("slot {}", index + 1),
                   at(align::bottom, offset, Vec2(kSize)), theme::plate, theme::ink.withAlpha(0.6f))
            .object();

    auto& slot = player.root.add<InventorySlot>();
    // Reads inventory.deselected, so addInventory must set the colours before it adds slots.
    slot.BackGroundImage = plateImage(face, "outline", stretch(), theme::plateOutline, inventory.deselected);
    slot.SlotIcon = image(face, "icon", stretch(8), nullptr, kWhite);
    // A new slot is empty: its icon has no texture yet and stays off.
    switchedOff(slot.SlotIcon->object());
    inventory.Slots.emplace_back(slot);

    face.add<Button>().clicked.connect(inventory, [&inventory, &slot] { inventory.SelectSlot(slot); });
    // Relies on the digit keys having consecutive values in Key.
    face.add<KeyBinding>(Key(int(Key::Digit1) + index));
}

void addButtons(Object& controls, Inventory& inventory) {
    Button& drop = iconButton(controls, "drop", at(align::bottomRight, {-272, 24}, Vec2(76)), icons::drop);
    drop.clicked.connect(inventory, &Inventory::DropItemFromSlot);
    drop.object().add<KeyBinding>(Key::G);
    drop.object().add<DropButtonTag>().onDropEvent = drop;
    inventory.dropUI = switchedOff(drop.object());

    FP_Button& use =
        touchButton(controls, "use item", at(align::bottomRight, {-284, 124}, Vec2(96)), icons::activate);
    use.defaultAlpha = 0.85f;
    use.object().add<KeyBinding>(Key::MouseLeft);
    use.object().add<KeyBinding>(Key::F);
    auto& touch = PointerEvents::of(use.object());
    // A click uses the item once, while the press and the release report a hold. All three reach
    // the inventory for the same touch, so an item may be told of both.
    touch.click.connect(inventory, [&inventory](const PointerEvent&) { inventory.UseActiveItem(); });
    touch.down.connect(inventory, [&inventory](const PointerEvent&) { inventory.UseActiveItemOnHold(true); });
    touch.up.connect(inventory, [&inventory](const PointerEvent&) { inventory.UseActiveItemOnHold(false); });
    // Found by name, so this depends on touchButton calling its picture "icon".
    inventory.useItemImage = use.object().descendant("icon")->require<Image>();
    inventory.useItemImage->color = kWhite;
    // addInventory reads this reference for the shot button, so addButtons has to run before that.
    inventory.useItemUI = switchedOff(use.object());
}

void addGauges(PlayerParts& player, Inventory& inventory) {
    Object& controls = *player.hud.controls;
    // Placed to the right of the stamina gauge, which ends at 24 + 230 = 254.
    inventory.carryWeighText = text(controls, "weight", at(align::topLeft, {266, -22}, {120, 30}), {},
                                    {.alignment = align::left, .shadow = true});
    Object& notice = plateImage(controls, "hands full", at(align::bottom, {0, 108}, {220, 38}), theme::plate,
                                theme::ink.withAlpha(0.85f))
                         .object();
    label(notice, "[HANDS FULL]", stretch(10, 2, 10, 2), {.color = theme::danger});
    inventory.handsFullUI = switchedOff(notice);

    // Lies just under the stamina gauge: that one starts at -22 and is 30 high, so it ends at -52,
    // and this one starts at -58.
    Object& gauge = group(controls, "battery gauge", at(align::topLeft, {24, -58}, {230, 30})).object();
    image(gauge, "battery sign", at(align::left, {}, Vec2(30)), icons::activate, theme::good);
    // Two fields with similar names: battery is the component that drives the bar, and
    // batterySlider is the whole gauge, which is switched on and off.
    inventory.battery = player.root.add<BatterySlider>();
    inventory.battery->Battery = bar(gauge, "battery", stretch(38, 8, 0, 8), theme::good);
    inventory.batterySlider = switchedOff(gauge);
}

} // namespace

// Needs the HUD's controls layer, the controller and the input on the body, and the hands manager
// on the root, so it cannot run before they exist.
void addInventory(PlayerParts& player) {
    auto& inventory = player.root.add<Inventory>();
    inventory.IKManager = player.root->require<IKHandsTargetsManager>();
    inventory.playerMovement = player.body->require<FP_Controller>();
    inventory.selected = theme::amber;
    inventory.deselected = theme::dimAmber.withAlpha(0.3f);
    for (int index = 0; index < kSlotCount; ++index) addSlot(player, inventory, index);
    addButtons(*player.hud.controls, inventory);
    // The thumb that holds it can still turn the view.
    player.body->require<FP_Input>().mobileInputs.shotButton = inventory.useItemUI->require<FP_Button>();
    addGauges(player, inventory);
}

} // namespace content
