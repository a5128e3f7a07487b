#pragma once

#include "content/kit/builder.h"

namespace game {
class Room;
}

namespace content {

/// Bakes a room of `templates::kRooms`, lit and dark, and makes its cells a light zone. Any other room is
/// left to the ambient light.
void lightRoom(Builder root, Room& room);

/// The scene that is loaded beside each facility's: the probes of every room while its light is on.
void buildTemplateRooms(Builder& scene);
inline constexpr Template kTemplateRooms = templateOf<buildTemplateRooms>("template rooms");

} // namespace content
