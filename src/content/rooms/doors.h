#pragma once

#include "content/kit/builder.h"

namespace game {
class FacilityGenerator;
}

namespace content {

// These three stand in the middle of a cell, with their doorway ahead.
void buildDoor(Builder& root);
void buildFireExit(Builder& root);
void buildMimic(Builder& root);

namespace templates {
inline constexpr Template door = templateOf<buildDoor>("door");
inline constexpr Template fireExit = templateOf<buildFireExit>("fire exit");
inline constexpr Template mimic = templateOf<buildMimic>("mimic");
} // namespace templates

// The places of these are at the foot of a wall, and face -z.
void addMainDoors(Builder outdoors, Builder indoors);
void addOutdoorFireExit(Builder place, FacilityGenerator& generator, int index);

} // namespace content
