#pragma once

#include "content/ship/ship.h"

namespace content {

void addCabinLamps(Builder cabin);

/// Bakes the cabin, lit and dark, with all that is bolted into it. A part outside the cabin should be a
/// `BakeRole::ShadowCaster`, which leaves it to the light of wherever the ship is.
void lightShip(Builder root);

/// Turns the cabin's lamps on or off on this phone, and relights whoever and whatever is aboard.
Wire setShipLights(const ShipParts& ship, bool isOn);

} // namespace content
