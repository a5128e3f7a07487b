/*
 * Switches off the renderers of rooms that no camera can see. surveyWhenBuilt turns the finished
 * facility into spaces joined by portals; onLateFrame then finds the space around each live
 * camera, and lookInto walks from there through the portals, marking what it reaches. Until the
 * survey has run there are no spaces, and nothing is switched.
 */
#include "game/world/room_culling.h"

#include "engine/render/view.h"

#include <algorithm>

namespace game {
namespace {
using namespace GenerationConstants;

// In plan, for directions less than half a turn apart. With other along +z and direction along +x
// the y is 1, so +x lies to the right.
bool isRightOf(Vec3 direction, Vec3 other) {
    return cross(other, direction).y > 0;
}

} // namespace

Routine RoomCulling::surveyWhenBuilt() {
    while (!generator->GenerationDone() || !std::ranges::all_of(findAll<Room>(), &Room::hasFinalWalls))
        co_await nextFrame();

    const std::vector<Room*> rooms = findAll<Room>();
    for (const Room* room : rooms) {
        Space& space = spaces.emplace_back();
        for (const Ref<GridPoint>& point : room->gridPoints) space.cells.push_back(point->position());
        for (MeshRenderer* renderer : room->object().allInChildren<MeshRenderer>())
            space.renderers.emplace_back(renderer);
    }
    // A second pass, since spaceAt can find a neighbour only once every room's cells are listed.
    // spaces[i] belongs to rooms[i].
    for (std::size_t i = 0; i < rooms.size(); ++i)
        for (const GridPoint* point : rooms[i]->doorCells())
            for (const RoomPlacementData& opening : point->RoomPlacements) {
                const Vec3 beyond = point->GetOriginPositionFromDirection(opening.Direction);
                // Raised off the floor, which is the boundary between two levels.
                if (const auto next = spaceAt(beyond + kUp); next && !opening.DoorBlock->isActiveSelf())
                    spaces[i].portals.push_back(
                        {(point->position() + beyond) / 2.0f, normalized(beyond - point->position()), *next});
            }
}

std::optional<std::size_t> RoomCulling::spaceAt(Vec3 point) const {
    constexpr Bounds kCell{{-GRID_SIZE / 2, 0, -GRID_SIZE / 2}, {GRID_SIZE / 2, GRID_HEIGHT, GRID_SIZE / 2}};
    for (std::size_t i = 0; i < spaces.size(); ++i)
        for (const Vec3& cell : spaces[i].cells)
            if (kCell.contains(point - cell)) return i;
    return {};
}

void RoomCulling::onLateFrame() {
    for (Space& space : spaces) space.isSeen = false;
    bool isAnybodyInside = false;
    for (const Camera* camera : allLive<Camera>(runtime()))
        if (const auto space = spaceAt(camera->position())) {
            lookInto(*space, camera->position(), {}, 0);
            isAnybodyInside = true;
        }

    for (Space& space : spaces) {
        // Somebody who falls down a shaft is in no cell, and still has walls around them.
        const bool draws = space.isSeen || !isAnybodyInside;
        if (std::exchange(space.isDrawn, draws) == draws) continue;
        for (const Ref<MeshRenderer>& renderer : space.renderers)
            if (renderer) renderer->setEnabled(draws);
    }
}

void RoomCulling::lookInto(std::size_t space, Vec3 eye, std::optional<Wedge> open, int depth) {
    constexpr int kDeepest = 5;
    // The picture is taken a little away from the camera, which is smoothed and shaken.
    constexpr float kSlack = 0.3f;
    spaces[space].isSeen = true;
    if (depth == kDeepest) return;
    for (const Portal& portal : spaces[space].portals) {
        const Vec3 toMiddle = flattened(portal.middle - eye);
        const Vec3 toEdge = cross(kUp, portal.outward) * (kDoorwayWidth / 2 + kSlack);
        // Skips doorways that face back towards the eye, among them the one just come through,
        // whose outward is reversed on this side.
        if (dot(toMiddle, portal.outward) <= 0 && depth > 0) continue;
        // This close to the doorway's plane its edges may lie nearly half a turn apart, more than
        // a wedge can hold, so the view beyond is left unlimited.
        if (depth == 0 && dot(toMiddle, portal.outward) < kSlack) {
            lookInto(portal.leadsTo, eye, {}, depth + 1);
            continue;
        }
        Wedge through{toMiddle - toEdge, toMiddle + toEdge};
        // Keeps the overlap of both wedges: the left edge further right, the right edge further
        // left. If nothing overlaps, the edges cross and the walk stops here.
        if (open && isRightOf(open->left, through.left)) through.left = open->left;
        if (open && isRightOf(through.right, open->right)) through.right = open->right;
        if (isRightOf(through.right, through.left)) lookInto(portal.leadsTo, eye, through, depth + 1);
    }
}

} // namespace game
