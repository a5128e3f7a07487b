#pragma once

#include "content/ship/ship.h"

/// What lets the ship travel: the box of what goes along, the lever, and the door as scenes work it.
namespace content {

/// Adds the ship's bounds, the volume in which nothing follows the map, and the decoy door.
void addTransit(const ShipParts& ship);

struct Lever {
    /// What a player holds; it is switched off while the lever is of no use.
    Builder grip;
    /// Runs on the phone of the player who has held it long enough.
    Event& pulled;
    /// Throws it over on this phone, and switches the grip off.
    Event& swing;
};

/// The lever on the helm. It belongs to the scene, since each scene gives it another meaning.
Lever addLever(Builder holder, const std::string& prompt, bool startsForward);
/// The lever of the ship's own scene, which flies to the chosen destination.
void addLaunchLever(Builder scene);

/// Opens or closes the door for everybody, from outside the ship's template.
Wire setShipDoor(bool open);

} // namespace content
