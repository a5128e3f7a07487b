/*
 * Maps world positions to cells around the entry room and remembers which are taken and which grid
 * point stands in each. The generator asks `CanFit` while it turns a room, then calls
 * `OccupyGridPoints` once the room stays. Both go through `claimsOf`, so what is tested is also
 * what gets taken.
 */
#include "game/world/grid.h"

#include "game/world/room.h"

#include <algorithm>

namespace game {
using namespace GenerationConstants;

Vec3 axisOf(SpawnDirection direction) {
    switch (direction) {
    case SpawnDirection::Forward: return kForward;
    case SpawnDirection::Backward: return -kForward;
    case SpawnDirection::Left: return -kRight;
    case SpawnDirection::Right: return kRight;
    }
    return {};
}

Vec3 GridPoint::GetOriginPositionFromDirection(SpawnDirection direction) const {
    // The direction turns with the point, so the answer changes with each yaw that is tried for a
    // room.
    return position() + object().rotation() * axisOf(direction) * GRID_SIZE;
}

const RoomPlacementData* GridPoint::IsPointingOnOrigin(Vec3 origin) const {
    constexpr float kTolerance = 1;
    for (const RoomPlacementData& opening : RoomPlacements)
        if (distance(GetOriginPositionFromDirection(opening.Direction), origin) < kTolerance) return &opening;
    return nullptr;
}

Grid::Grid(const Room& entryRoom) : entryPoint(entryRoom.position()) {
    // The entry column is taken on every level, which keeps other rooms from being placed above or
    // below the entry.
    for (int level = 0; level < kLevels; ++level) OccypiedCells[slotOf({level, startRow, startCol})] = true;
    for (const Ref<GridPoint>& point : entryRoom.gridPoints) setGridPointToArray(*point);
}

Grid::Index Grid::getGridIndexFromVector(Vec3 point) const {
    const Vec3 cells = (point - entryPoint) / Vec3(GRID_SIZE, GRID_HEIGHT, GRID_SIZE);
    const auto nearest = [](float value) {
        return int(std::nearbyint(value));
    }; // a half goes to the even side
    // An offset of 1.4 cells along x gives `startRow` + 1. Rounding to the nearest cell also
    // absorbs the small errors that turning a room leaves in its positions.
    return {startHeight + nearest(cells.y), startRow + nearest(cells.x), startCol + nearest(cells.z)};
}

bool Grid::IsValidGridIndex(Index index) {
    return index.level >= 0 && index.level < kLevels && index.row >= 0 && index.row < kRows &&
           index.column >= 0 && index.column < kColumns;
}

bool Grid::GetCellFromPosition(Vec3 point) const {
    const Index index = getGridIndexFromVector(point);
    return IsValidGridIndex(index) && OccypiedCells[slotOf(index)];
}

void Grid::SetCellFromPosition(Vec3 point, bool taken) {
    if (const Index index = getGridIndexFromVector(point); IsValidGridIndex(index))
        OccypiedCells[slotOf(index)] = taken;
}

GridPoint* Grid::gridPointAt(Index index) const {
    return IsValidGridIndex(index) ? GridPoints[slotOf(index)].get() : nullptr;
}

void Grid::setGridPointToArray(GridPoint& point) {
    if (const Index index = getGridIndexFromVector(point.position()); IsValidGridIndex(index))
        GridPoints[slotOf(index)] = point;
}

std::vector<Vec3> Grid::claimsOf(const Room& room) const {
    // A bottomless room on level 2 claims its cells there and on levels 1 and 0, so nothing is
    // built in its shaft. Below the grid the count stays at 0, and the room claims just its own
    // cells.
    const int levelsBelow = room.IsBotomless ? std::max(getGridIndexFromVector(room.position()).level, 0) : 0;
    std::vector<Vec3> claims;
    for (int down = 0; down <= levelsBelow; ++down)
        for (const Ref<GridPoint>& point : room.gridPoints)
            claims.push_back(point->position() + kDown * (float(down) * GRID_HEIGHT));
    return claims;
}

bool Grid::CanFit(const Room& room) const {
    return std::ranges::none_of(claimsOf(room), [this](Vec3 claim) { return GetCellFromPosition(claim); });
}

void Grid::OccupyGridPoints(const Room& room) {
    for (const Vec3& claim : claimsOf(room)) SetCellFromPosition(claim, true);
    // Only the room's real points are stored; the claims beneath a bottomless room are taken but
    // bring no grid point, so no wall is opened towards them.
    for (const Ref<GridPoint>& point : room.gridPoints) setGridPointToArray(*point);
}

} // namespace game
