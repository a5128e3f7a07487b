/*
 * Lists the wares for sale with their prices. A tool takes its name and icon from the item's
 * prototype, so the two cannot drift apart, and has no ship part. An upgrade carries the part that
 * was built for it and uses that part's name.
 */
#include "content/economy/parts.h"
#include "content/items/item_list.h"
#include "content/ship/ship.h"
#include "content/tools/tools.h"
#include "game/items/item.h"

namespace content {

// A crew starts with 60, and about 250 lies in the first moon's facility each day.
std::vector<Ware> catalogue(const ShipParts& ship) {
    const auto tool = [&](Template recipe, int price) {
        const auto& item = ship.root->runtime().world().prototype(recipe).require<InventoryItem>();
        return Ware{item.itemName, price, item.ItemIcon, {}};
    };
    const auto upgrade = [](Builder part, int price, Texture icon) {
        return Ware{part->name, price, icon, part};
    };
    // Making the list also adds the three upgrades to the ship, so a second call would build them
    // twice.
    return {
        tool(templates::torch, 15),
        tool(templates::workLamp, 25),
        tool(templates::shovel, 30),
        tool(templates::boombox, 50),
        tool(templates::ladder, 55),
        tool(templates::jetpack, 450),
        upgrade(addColouredLights(ship), 40, colouredLightsIcon),
        upgrade(addTeleporter(ship), 280, teleporterIcon),
        upgrade(addInverseTeleporter(ship), 320, inverseTeleporterIcon),
    };
}

} // namespace content
