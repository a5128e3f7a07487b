/*
 * Builds the facility in one long routine that spreads its work over many frames. Rooms grow from
 * the entry room by trying templates at the openings of a random leaf, while the grid tells which
 * cells are taken. Then facing openings are unblocked, fire exits and mimics go to the dead ends
 * that remain, the navigation surfaces are baked, and traps and loot are strewn. `roomsAmount` and
 * the `MaxSpawnAmount` of a template count down with each placed room, and `generationState`
 * decides which templates are on offer. Later stages read what earlier ones left, so their order
 * matters.
 */
#include "game/world/facility_generator.h"

#include "engine/physics/physics.h"
#include "game/common/layers.h"
#include "game/common/markers.h"
#include "game/items/item.h"
#include "game/world/fire_exits.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

template <class List>
void ShuffleList(List& list, Random& random) {
    // The upper bound of `integer` is excluded, so the last unsettled place swaps with any place
    // up to and including itself.
    for (int count = int(list.size()); count >= 2; --count)
        std::swap(list[random.integer(0, count)], list[count - 1]);
}

struct DeadEnd {
    Vec3 cell, beyond;
    Object& block;
};

// A block that is still active marks an opening that joins no neighbour, which holds only once
// `openWalls` has run on all levels.
std::optional<DeadEnd> firstDeadEnd(const Room& room) {
    for (const Ref<GridPoint>& point : room.gridPoints)
        for (const RoomPlacementData& opening : point->RoomPlacements)
            if (opening.DoorBlock->isActive())
                return DeadEnd{point->position(), point->GetOriginPositionFromDirection(opening.Direction),
                               *opening.DoorBlock};
    return {};
}

} // namespace

Routine FacilityGenerator::generate() {
    co_await nextFrame();
    // Kept before the budget counts down, because the phases go by the share of it that is left.
    startRoomsAmount = roomsAmount;
    grid.emplace(*entryRoom);
    allSpawnedRooms = leafRooms = {entryRoom};
    co_await expand();

    for (int level = 0; level < Grid::kLevels; ++level) {
        openWalls(level);
        co_await nextFrame();
    }
    spawnFireExits();
    co_await nextFrame();
    // Baked after the walls are opened and the exits stand, so that the surfaces take in the final
    // passages.
    if (navMeshSurface) co_await navMeshSurface->bake();
    if (noLinksNavMesh) co_await noLinksNavMesh->bake();
    co_await spawnTraps();
    co_await spawnLoot();

    for (const Ref<Room>& room : allSpawnedRooms) {
        room->OnRoomGenerationDone();
        co_await nextFrame();
    }
    // Set last, because an outdoor fire exit waits for it before it decides whether it is linked
    // or locked.
    generationDone = true;
}

Routine FacilityGenerator::expand() {
    // Templates may be left that fit at no opening, so the budget alone would not end this.
    constexpr int kMostFruitlessSteps = 100;
    // Any step that places a room sets the count back to 0, so only a hundred fruitless steps in a
    // row give up.
    for (int fruitless = 0; roomsAmount > 0 && fruitless < kMostFruitlessSteps;) {
        co_await nextFrame();
        const std::size_t before = allSpawnedRooms.size();
        co_await expandLeaf();
        fruitless = allSpawnedRooms.size() == before ? fruitless + 1 : 0;
    }
}

Routine FacilityGenerator::expandLeaf() {
    // With no leaf left, a room that was already expanded gets another turn, since its openings
    // are tried in a new random order.
    if (leafRooms.empty()) leafRooms.emplace_back(randomRoom());
    // A copy of the reference, not a place in the list: rooms placed below are appended to
    // `leafRooms`, which may move its elements.
    const Ref<Room> leaf = random().pick(leafRooms);
    std::vector<Ref<GridPoint>> points = leaf->gridPoints;
    ShuffleList(points, random());
    for (const Ref<GridPoint>& point : points) {
        std::vector<RoomPlacementData> openings = point->RoomPlacements;
        if (openings.empty()) continue;
        const int tries = random().integer(1, int(openings.size()));
        ShuffleList(openings, random());
        for (int i = 0; i < tries; ++i) {
            spawnRandomeRoom(*point, point->GetOriginPositionFromDirection(openings[i].Direction));
            co_await nextFrame();
        }
    }
    std::erase(leafRooms, leaf);
    updateGenerationState();
}

void FacilityGenerator::spawnRandomeRoom(const GridPoint& parentPoint, Vec3 target) {
    std::vector<RoomSpawnInfo*> choices = candidates();
    ShuffleList(choices, random());
    // Nothing is on offer in this phase, so the phase moves on instead of waiting for the leaf to
    // be finished.
    if (choices.empty()) return updateGenerationState();
    if (grid->GetCellFromPosition(target)) return;
    for (RoomSpawnInfo* choice : choices)
        if (spawnTargetRoom(*choice, parentPoint, target)) return;
}

bool FacilityGenerator::spawnTargetRoom(RoomSpawnInfo& candidate, const GridPoint& parentPoint, Vec3 target) {
    Room* room = fitRoomInOrigin(candidate.RoomPrefab, parentPoint.position(), target);
    if (!room) return false;
    // The room is spawned only after it has been turned and found to fit, so a rejected one never
    // reaches the network.
    network().spawn(room->object());
    --candidate.MaxSpawnAmount;
    --roomsAmount;
    allSpawnedRooms.emplace_back(room);
    leafRooms.emplace_back(room);
    grid->OccupyGridPoints(*room);
    // The draw runs from 0 to 100, so a chance of 100 always brings a door.
    if (random().integer(0, 101) <= parentPoint.chanceToSpawnDoor)
        spawnFacing(doorPrefab, parentPoint.position(), target);
    return true;
}

// Puts the room's origin on the target cell and turns it there. A turn is accepted when an opening
// of the chosen cell leads back to the parent point and no cell the room claims is taken. The
// accepted room keeps that turn, and the caller must spawn and record it.
Room* FacilityGenerator::fitRoomInOrigin(Template recipe, Vec3 parentPoint, Vec3 originPoint) {
    std::array<float, 4> yaws{90, -90, 180, 0};
    Room& room = instantiate(recipe, {originPoint}).require<Room>();
    std::vector<GridPoint*> points = room.doorCells();
    ShuffleList(points, random());
    for (const GridPoint* point : points) {
        ShuffleList(yaws, random());
        for (const float yaw : yaws) {
            room.object().setRotation(euler(0, yaw, 0));
            if (point->IsPointingOnOrigin(parentPoint) && grid->CanFit(room)) return &room;
        }
    }
    // It would otherwise be seen and touched until the frame ends.
    room.object().setActive(false);
    room.object().destroy();
    return nullptr;
}

// The pointers lead into `roomSpawnInfo`, so that a caller can count down the chosen entry; they
// hold only while that list is not resized.
std::vector<RoomSpawnInfo*> FacilityGenerator::candidates() {
    std::vector<RoomSpawnInfo*> found;
    for (RoomSpawnInfo& info : roomSpawnInfo)
        if (info.MaxSpawnAmount > 0 && std::ranges::count(info.SpawnOrders, generationState) > 0)
            found.push_back(&info);
    return found;
}

// With 30 rooms to start from, 20 left is a share of 0.67 and still the beginning, 19 is the
// middle, and 9 is the end. When the current phase has no template to offer, it steps to the next
// one, and at the end it clears the budget, which stops `expand`.
void FacilityGenerator::updateGenerationState() {
    using enum SpawnOrder;
    constexpr float kMiddleFrom = 0.66f, kEndFrom = 0.33f;
    if (startRoomsAmount <= 0) return;
    const float left = float(roomsAmount) / float(startRoomsAmount);
    if (!candidates().empty())
        generationState = left > kMiddleFrom ? beginning : left > kEndFrom ? middle : end;
    else if (generationState == end)
        roomsAmount = 0;
    else
        generationState = generationState == beginning ? middle : end;
}

// Looks only at the next row and the next column, so each pair of neighbours is met once. Past the
// edge the grid gives null, which `join` ignores.
void FacilityGenerator::openWalls(int level) {
    const auto join = [](const GridPoint* a, const GridPoint* b) {
        if (!a || !b) return;
        const RoomPlacementData *out = a->IsPointingOnOrigin(b->position()),
                                *back = b->IsPointingOnOrigin(a->position());
        // Both sides must have an opening towards the other; a one-sided opening stays blocked,
        // and can become a dead end for an exit.
        if (!out || !back) return;
        out->DoorBlock->setActive(false);
        back->DoorBlock->setActive(false);
    };
    for (int row = 0; row < Grid::kRows; ++row)
        for (int column = 0; column < Grid::kColumns; ++column) {
            const GridPoint* point = grid->gridPointAt({level, row, column});
            join(point, grid->gridPointAt({level, row + 1, column}));
            join(point, grid->gridPointAt({level, row, column + 1}));
        }
}

void FacilityGenerator::spawnFireExits() {
    const std::vector<FireExitOutside*> outdoors = findAll<FireExitOutside>();
    ShuffleList(leafRooms, random());
    // With 2 outdoor doors and 1 to 3 mimics, 3 to 5 are wanted. The first 2 dead ends become real
    // exits, and the mimics get what is left. A room gives at most one.
    const std::size_t wanted = outdoors.size() + random().integer(mimic.MinAmount, mimic.MaxAmount + 1);
    std::size_t placed = 0;
    for (const Ref<Room>& room : leafRooms) {
        if (placed >= wanted) break;
        const std::optional<DeadEnd> end = firstDeadEnd(*room);
        if (!end) continue;
        if (placed < outdoors.size()) {
            spawnFacing(fireExitPrefab, end->cell, end->beyond)
                .require<FireExitInside>()
                .SetUp(*outdoors[placed]);
        } else {
            spawnFacing(mimic.TrapPrefab, end->cell, end->beyond);
            // A mimic takes the place of the wall piece, while a fire exit leaves it active.
            end->block.setActive(false);
        }
        ++placed;
    }
}

Routine FacilityGenerator::spawnTraps() {
    std::vector<Ref<Room>> rooms = roomsThatPermit(SpawnPermission::traps);
    if (rooms.empty()) co_return;
    ShuffleList(rooms, random());
    for (const Trap& kind : traps) {
        for (int left = random().integer(kind.MinAmount, kind.MaxAmount + 1); left > 0; --left) {
            Ref<Room> room = random().pick(rooms);
            // One redraw makes the entry room rare, not impossible: among ten permitted rooms that
            // include it, it comes up once in a hundred.
            if (room == entryRoom) room = random().pick(rooms);
            spawnFacing(kind.TrapPrefab, randomePositionInRoom(*room), room->position());
        }
        co_await nextFrame();
    }
}

Routine FacilityGenerator::spawnLoot() {
    const std::vector<Ref<Room>> rooms = roomsThatPermit(SpawnPermission::loot);
    if (rooms.empty() || lootItems.empty()) co_return;
    for (int left = random().integer(minAmountOfLoot, MaxAmountOfLoot + 1); left > 0; --left) {
        const Template recipe = random().pick(lootItems);
        const Vec3 place = randomePositionInRoom(*random().pick(rooms));
        Object& item = instantiate(recipe, {place, euler(0, float(random().integer(0, 360)), 0)});
        // Read after the item has been placed and turned, so the offset is already in world space;
        // the item moves there before it is spawned.
        if (const Ref<Object>& offset = item.require<InventoryItem>().spawnOffset)
            item.setPosition(offset->position());
        network().spawn(item);
        co_await nextFrame();
    }
}

Vec3 FacilityGenerator::GetRandomePoint() {
    return randomePositionInRoom(randomRoom());
}

Vec3 FacilityGenerator::randomePositionInRoom(const Room& room) {
    constexpr int kMostTries = 100;
    // The spread is about 0.43 of a cell to either side, which stays short of the border at 0.5.
    // The ray starts 2 above the cell's point and ends 2 below it.
    constexpr float kSpread = GenerationConstants::GRID_SIZE / 2.3f, kRayHeight = 2, kRayLength = 4,
                    kElbowRoom = 0.5f;
    const auto& physics = shared<Physics>();
    for (int tries = 0; tries < kMostTries; ++tries) {
        const Vec3 cell = random().pick(room.gridPoints)->position();
        const Vec3 above =
            cell + Vec3{random().real(-kSpread, kSpread), kRayHeight, random().real(-kSpread, kSpread)};
        const auto hit = physics.raycast({above, kDown}, kRayLength);
        if (!hit || hit->collider->object().getInParents<PlaceHolderTag>()) continue;
        // A ray that starts within something tall finds the floor under it, and what is put half into a wall
        // may come out on its far side.
        if (physics.overlapSphere(above, kElbowRoom, {layers::kSolid, Triggers::Ignore}).empty())
            return hit->point;
    }
    return random().pick(room.gridPoints)->position();
}

Vec3 FacilityGenerator::GetRandomeGridPointPosition() {
    const std::vector<GridPoint*> cells = randomRoom().doorCells();
    return cells.empty() ? Vec3{} : random().pick(cells)->position();
}

Room& FacilityGenerator::randomRoom() {
    return allSpawnedRooms.empty() ? *entryRoom : *random().pick(allSpawnedRooms);
}

std::vector<Ref<Room>> FacilityGenerator::roomsThatPermit(SpawnPermission permission) const {
    std::vector<Ref<Room>> rooms = allSpawnedRooms;
    std::erase_if(rooms, [&](const Ref<Room>& room) { return !room->permits(permission); });
    return rooms;
}

// The height difference is dropped, so what is spawned stands upright even when the target lies
// higher or lower.
Object& FacilityGenerator::spawnFacing(Template recipe, Vec3 place, Vec3 target) {
    return network().spawn(instantiate(recipe, {place, lookAlong(flattened(target - place))}));
}

} // namespace game
