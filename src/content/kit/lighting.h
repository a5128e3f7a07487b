#pragma once

#include "content/kit/builder.h"

namespace game {
class InventoryItem;
}

/// Light for what moves. Whatever has none of these takes the baked probes around it, without a fade.
/// Each covers all the shapes at and below its object, also those that are added after the call.
namespace content {

/// For a monster, on the object that moves. Its zone is sought `height` above that.
void lightMover(Builder mover, float height = 1);
/// On the object of the character controller. The lamp is the faint glow around the player.
void lightPlayer(Builder body, Ref<Object> lamp);
/// On the item's root.
void lightItem(Builder root, InventoryItem& item);
/// For what stands between two rooms, given a point in each, in its own space.
void lightDoor(Builder door, Vec3 front, Vec3 back);

} // namespace content
