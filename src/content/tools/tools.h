#pragma once

#include "content/kit/builder.h"

namespace content {

struct PlayerParts;
struct ShipParts;

/// The charger, the lockers, and the manual on the workbench.
void addStations(const ShipParts& ship);
/// What the HUD shows of the manual.
void addManualPages(PlayerParts& player);
/// The apparatus in its socket, which is in a room and faces -z.
void addApparatus(Builder socket);

// Upgrades of the ship, which start hidden, and their pictures for the shop.
Builder addTeleporter(const ShipParts& ship);
Builder addInverseTeleporter(const ShipParts& ship);
Bitmap teleporterIcon();
Bitmap inverseTeleporterIcon();

} // namespace content
