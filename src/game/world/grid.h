#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

class Room;

namespace GenerationConstants {
/// The edge of a cell in plan, and the height of a level.
inline constexpr float GRID_SIZE = 9.092351f, GRID_HEIGHT = 5.594215f;
/// Every opening has this size, so that any two meet and every door fits.
inline constexpr float kDoorwayWidth = 2.2f, kDoorwayHeight = 2.8f;
} // namespace GenerationConstants

enum class SpawnDirection { Forward, Backward, Left, Right };

/// In the grid point's own space.
Vec3 axisOf(SpawnDirection direction);

/// One opening of a cell.
struct RoomPlacementData {
    SpawnDirection Direction;
    /// The piece of wall that closes it while it is active.
    Ref<Object> DoorBlock;
};

/// The middle of the floor of one of a room's cells.
class GridPoint : public Component {
public:
    std::vector<RoomPlacementData> RoomPlacements;
    /// In per cent, for each room that is attached to this cell.
    int chanceToSpawnDoor = 30;

    /// The middle of the neighbouring cell on that side.
    Vec3 GetOriginPositionFromDirection(SpawnDirection direction) const;
    /// The opening that leads to the cell whose middle that is, or null.
    const RoomPlacementData* IsPointingOnOrigin(Vec3 origin) const;
};

/// Which cells of the facility are taken. What lies outside it reads as free and is never marked.
class Grid {
public:
    static constexpr int kLevels = 5, kRows = 50, kColumns = 50;

    /// Rows follow the world's x axis, and columns its z axis.
    struct Index {
        int level, row, column;

        bool operator==(const Index&) const = default;
    };

    /// Takes the whole column of cells through the entry room's root.
    explicit Grid(const Room& entryRoom);

    Index getGridIndexFromVector(Vec3 point) const;
    static bool IsValidGridIndex(Index index);
    bool GetCellFromPosition(Vec3 point) const;
    void SetCellFromPosition(Vec3 point, bool taken);
    /// Null where none is registered.
    GridPoint* gridPointAt(Index index) const;

    /// For a room that stands where it would go.
    bool CanFit(const Room& room) const;
    void OccupyGridPoints(const Room& room);

private:
    static constexpr int startHeight = 2, startRow = 25, startCol = 25;
    static constexpr std::size_t kCells = kLevels * kRows * kColumns;

    static std::size_t slotOf(Index index) {
        return (index.level * kRows + index.row) * kColumns + index.column;
    }
    void setGridPointToArray(GridPoint& point);
    /// A point in each of its cells and, for a bottomless room, in each cell below them.
    std::vector<Vec3> claimsOf(const Room& room) const;

    std::vector<bool> OccypiedCells = std::vector<bool>(kCells);
    std::vector<Ref<GridPoint>> GridPoints{kCells};
    Vec3 entryPoint;
};

} // namespace game
