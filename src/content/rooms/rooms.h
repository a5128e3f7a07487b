#pragma once

#include "content/kit/builder.h"

namespace content {

/// Its back wall has no opening: the main door goes there.
void buildEntryHall(Builder& root);

void buildCorridor(Builder& root);
void buildCorner(Builder& root);
void buildJunction(Builder& root);
void buildCrossing(Builder& root);

void buildStoreRoom(Builder& root);
void buildControlRoom(Builder& root);
void buildWashRoom(Builder& root);
void buildCanteen(Builder& root);

void buildWorkshop(Builder& root);
void buildBoilerRoom(Builder& root);
void buildTurbineHall(Builder& root);
/// Has a child "apparatus socket", whose origin is the middle of the apparatus and which faces -z.
void buildApparatusRoom(Builder& root);

void buildStairsUp(Builder& root);
void buildStairsDown(Builder& root);
void buildShaft(Builder& root);

namespace templates {
inline constexpr Template entryHall = templateOf<buildEntryHall>("entry hall");
inline constexpr Template corridor = templateOf<buildCorridor>("corridor");
inline constexpr Template corner = templateOf<buildCorner>("corner");
inline constexpr Template junction = templateOf<buildJunction>("junction");
inline constexpr Template crossing = templateOf<buildCrossing>("crossing");
inline constexpr Template storeRoom = templateOf<buildStoreRoom>("store room");
inline constexpr Template controlRoom = templateOf<buildControlRoom>("control room");
inline constexpr Template washRoom = templateOf<buildWashRoom>("wash room");
inline constexpr Template canteen = templateOf<buildCanteen>("canteen");
inline constexpr Template workshop = templateOf<buildWorkshop>("workshop");
inline constexpr Template boilerRoom = templateOf<buildBoilerRoom>("boiler room");
inline constexpr Template turbineHall = templateOf<buildTurbineHall>("turbine hall");
inline constexpr Template apparatusRoom = templateOf<buildApparatusRoom>("apparatus room");
inline constexpr Template stairsUp = templateOf<buildStairsUp>("stairs up");
inline constexpr Template stairsDown = templateOf<buildStairsDown>("stairs down");
inline constexpr Template shaft = templateOf<buildShaft>("shaft");

inline constexpr Template kRooms[] = {entryHall,     corridor, corner,     junction, crossing,   storeRoom,
                                      controlRoom,   washRoom, canteen,    workshop, boilerRoom, turbineHall,
                                      apparatusRoom, stairsUp, stairsDown, shaft};
} // namespace templates

} // namespace content
