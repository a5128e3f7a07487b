#pragma once

namespace content {

struct PlayerParts;

/// Arms that reach, the hand and the points on the body that take items, and the gestures of using one.
void addHands(PlayerParts& player);
/// The slots, the drop and use buttons, the weight and the battery bar. After `addHands`.
void addInventory(PlayerParts& player);
/// The scan button, its sweep, labels and total.
void addScanner(PlayerParts& player);
/// The emote list. After `addHands`.
void addEmotes(PlayerParts& player);

} // namespace content
