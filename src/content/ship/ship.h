#pragma once

#include "content/ship/door.h"

namespace content {

/// The ship template as the features that add to it see it. `hull.h` has its measures.
///
/// The middle of the cabin, where players appear, stays clear. Along the left wall, from the rear: a
/// teleporter (z -5 to -3), the bunks, the charger (z 1) and the terminal (z 2.2 to 4.2). Along the right: a
/// teleporter, the workbench and the lockers (z 0.4 to 3). The lever is in the middle of the helm, the boards
/// above it.
struct ShipParts {
    Builder root;
    ShipDoor door;
};

void buildShip(Builder& root);

namespace templates {
inline constexpr Template ship = templateOf<buildShip>("ship");
}

} // namespace content
