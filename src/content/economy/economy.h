#pragma once

#include "content/kit/builder.h"

/// What makes a game of the trips: the quota, the terminal, the company, deliveries and saving.
namespace content {

struct Destination;
struct MenuParts;
struct ShipParts;

/// The boards, the terminal, the door's meter, the light switch and the saving of it all.
void addEconomy(const ShipParts& ship);
void addDeliveryCraft(const Destination& place);
void addSaveSlots(MenuParts& menu);
void buildCompany(Builder& scene);

/// Stops the drain on this phone's meter, whether the door is open or shut.
Wire rechargeShipDoor();

} // namespace content
