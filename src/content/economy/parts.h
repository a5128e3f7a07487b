#pragma once

#include "content/kit/builder.h"

namespace engine {
class WorldText;
}
namespace game {
class quota;
class TerminalShop;
} // namespace game

/// What the files of this folder build for one another.
namespace content {

struct ShipParts;

/// Something that the shop sells.
struct Ware {
    std::string name;
    int price;
    Texture icon;
    /// The part of the ship that it buys, which starts hidden; unset for a tool.
    Ref<Object> upgrade;
};

/// Builds the upgrades into the ship too.
std::vector<Ware> catalogue(const ShipParts& ship);
Builder addColouredLights(const ShipParts& ship);
Bitmap colouredLightsIcon();

TerminalShop& addTerminal(const ShipParts& ship);
void addShopPage(Builder page, TerminalShop& shop, const std::vector<Ware>& wares);
/// What the crew is told, and what happens to it, on each kind of day.
void addDaySequences(const ShipParts& ship, quota& cycle);
/// In a wall whose face is at z = 0 and looks along -z; the wall leaves `kCounterOpening` free.
void addCounter(Builder counter);
inline constexpr Bounds kCounterOpening{{-2.2f, 1, 0}, {2.2f, 3, 3}};

/// A dark screen in a case, facing -z, with a caption if there is a key. Returns what it shows.
WorldText& addDisplay(Builder display, Vec2 size, const std::string& captionKey, Color color);

} // namespace content
