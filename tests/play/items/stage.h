#pragma once

#include "game/items/inventory.h"
#include "game/sync/player_anchors.h"
#include "rig/crew.h"

namespace rig {
using namespace game;

/// A clear spot of the cabin's floor.
inline constexpr Vec3 kSpot{0, 0, 0.6f};

/// Stands everybody around the spot, within reach of it.
inline void gather(Crew& crew) {
    for (int i = 0; i < crew.size(); ++i)
        crew[i].placeAt(kSpot + euler(0, 180 + 100 * float(i), 0) * kForward * 1.2f);
}

inline InventoryItem& give(Phone& phone, const std::string& itemName) {
    InventoryItem& item = phone.crew.spawnItem(itemName, kSpot);
    phone.crew.wait(phone.link.delay);
    phone.pickUp(itemName);
    return item;
}

/// Whether the viewer sees the item in that player's right hand.
inline bool seesInHand(Phone& viewer, Phone& holder, const InventoryItem& item) {
    const Object& mesh = *viewer.copyOf(item).mesh;
    return mesh.isActive() &&
           mesh.parent() == viewer.bodyOf(holder).root().require<InfoItemHolder>().ItemHolder.get();
}

} // namespace rig
