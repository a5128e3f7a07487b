#pragma once

#include "engine/nav/navigation.h"
#include "game/world/room.h"

namespace game {

/// The agents that walk the facility without taking its links.
inline constexpr AgentKind kLinklessAgent{1};

/// The phases of a facility's growth.
enum class SpawnOrder { beginning, middle, end };

struct RoomSpawnInfo {
    Template RoomPrefab;
    /// How many more may be placed.
    int MaxSpawnAmount = 0;
    std::vector<SpawnOrder> SpawnOrders;
};

/// Both bounds are included.
struct Trap {
    Template TrapPrefab;
    int MaxAmount = 0;
    int MinAmount = 0;
};

/// Grows a facility from its entry room, on the host, a little in each frame. The other phones get what it
/// spawns. Doors, fire exits and mimics stand on a grid point and look at their opening.
class FacilityGenerator : public Networked {
public:
    std::vector<Trap> traps;
    Trap mimic;
    Template doorPrefab;
    Template fireExitPrefab;
    Ref<Room> entryRoom;
    std::vector<RoomSpawnInfo> roomSpawnInfo;
    /// The rooms still to be placed. The last room that is expanded may overdraw it.
    int roomsAmount = 0;
    std::vector<Template> lootItems;
    int minAmountOfLoot = 0;
    int MaxAmountOfLoot = 0;
    Ref<NavSurface> navMeshSurface;
    Ref<NavSurface> noLinksNavMesh;

    bool GenerationDone() const { return generationDone; }

    // These three are for the host, and know the rooms placed so far.

    /// A point on the floor of some room.
    Vec3 GetRandomePoint();
    /// The middle of one of its cells when no free floor is found.
    Vec3 randomePositionInRoom(const Room& room);
    /// The middle of some cell that has an opening.
    Vec3 GetRandomeGridPointPosition();

private:
    void onStartServer() override { run(generate()); }
    Routine generate();
    Routine expand();
    Routine expandLeaf();
    void spawnRandomeRoom(const GridPoint& parentPoint, Vec3 target);
    bool spawnTargetRoom(RoomSpawnInfo& candidate, const GridPoint& parentPoint, Vec3 target);
    /// Null when no turn of the template fits.
    Room* fitRoomInOrigin(Template recipe, Vec3 parentPoint, Vec3 originPoint);
    std::vector<RoomSpawnInfo*> candidates();
    void updateGenerationState();
    void openWalls(int level);
    void spawnFireExits();
    Routine spawnTraps();
    Routine spawnLoot();

    Room& randomRoom();
    std::vector<Ref<Room>> roomsThatPermit(SpawnPermission permission) const;
    Object& spawnFacing(Template recipe, Vec3 place, Vec3 target);

    int startRoomsAmount = 0;
    SpawnOrder generationState = SpawnOrder::beginning;
    /// The entry room first.
    std::vector<Ref<Room>> allSpawnedRooms;
    /// Those whose openings have not been tried yet.
    std::vector<Ref<Room>> leafRooms;
    std::optional<Grid> grid;
    Synced<bool> generationDone{this};
};

} // namespace game
