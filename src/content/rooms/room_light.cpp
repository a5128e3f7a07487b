/*
 * Prepares the rooms listed in templates::kRooms for baked light and sets up one instance of each.
 * A room's place in that list becomes both the RoomIndex of its lit interior and its slot in
 * RoomsTargets, so the two must keep the same order.
 */
#include "content/rooms/room_light.h"

#include "content/kit/baking.h"
#include "content/rooms/room_kit.h"
#include "content/rooms/rooms.h"
#include "game/lighting/template_rooms.h"
#include "game/lighting/zones.h"

#include <algorithm>

namespace content {

namespace {

void lightCells(Builder root, Room& room, int index) {
    constexpr Vec3 kCellMin{-kCell / 2, -0.1f, -kCell / 2}, kCellSize{kCell, kStorey, kCell};
    Interior interior{.switchedLamps = room.LightCones, .spill = {0.05f, 0.06f, 0.08f}};
    for (const Ref<GridPoint>& point : room.gridPoints) {
        const Vec3 min = point->object().localPosition() + kCellMin;
        interior.spaces.push_back({min, min + kCellSize});
        for (const RoomPlacementData& opening : point->RoomPlacements)
            bakeAs(root.on(*opening.DoorBlock), BakeRole::Removable);
    }
    lightInterior(root, interior).RoomIndex = index;
}

} // namespace

// A room that is not listed is left alone. The lighting waits for whenFinished, because RoomKit's
// constructor calls this before any cell is declared.
void lightRoom(Builder root, Room& room) {
    const auto listed = std::ranges::find(templates::kRooms, root->name, &Template::name);
    if (listed == std::end(templates::kRooms)) return;
    root.whenFinished([=, &room] { lightCells(root, room, int(listed - std::begin(templates::kRooms))); });
    room.wentDark.connect([&room] { darkenRoom(room.object()); });
}

void buildTemplateRooms(Builder& scene) {
    // Well away from each other, and from everything else.
    constexpr Vec3 kFirst{0, -2000, 0}, kStride{100, 0, 0};
    auto& setter = scene.child("room binder").add<IndoorTargetRoomsSetter>();
    for (const Template& recipe : templates::kRooms) {
        // The size is read before this room is added, so the rooms land at x = 0, 100, 200 and so
        // on.
        const Builder frame =
            scene.child("template room", kFirst + kStride * float(setter.RoomsTargets.size()));
        addTemplateRoom(frame, recipe.name);
        setter.RoomsTargets.push_back(frame);
    }
}

} // namespace content
