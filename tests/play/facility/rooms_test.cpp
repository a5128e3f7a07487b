/*
 * Builds each room template alone in a fresh runtime and checks that its meshes stay inside the
 * grid cells it claims and within a triangle limit per cell, then takes a picture of it.
 */
#include "content/rooms/rooms.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/world/room.h"
#include "rig/pictures.h"
#include "rig/test_runtime.h"

namespace {
using namespace rig;
using namespace content;

TEST(Rooms, StayWithinTheirCellsAndTheirShareOfTheBudget) {
    constexpr Vec3 kCell{GenerationConstants::GRID_SIZE, GenerationConstants::GRID_HEIGHT,
                         GenerationConstants::GRID_SIZE};
    for (const Template& recipe : templates::kRooms) {
        SCOPED_TRACE(recipe.name);
        TestRuntime phone;
        phone.makeWith<Environment>().underground.height = INFINITY;
        const Room& room = phone.world().instantiate(recipe).require<Room>();

        Bounds cells;
        for (const Ref<GridPoint>& point : room.gridPoints) {
            // Half a cell each way plus a sliver, so that a wall exactly on the cell's edge still
            // counts as inside. Downwards a room gets a twentieth of the cell's height, or ten
            // heights if it is bottomless.
            cells.include(point->position() + kCell * Vec3(0.501f, 1, 0.501f));
            cells.include(point->position() - kCell * Vec3(0.501f, room.IsBotomless ? 10 : 0.05f, 0.501f));
        }
        std::size_t triangles = 0;
        for (const MeshRenderer* renderer : room.object().allInChildren<MeshRenderer>()) {
            triangles += renderer->mesh->indices.size() / 3;
            EXPECT_TRUE(cells.contains(renderer->worldBounds().min) &&
                        cells.contains(renderer->worldBounds().max));
        }
        // The division drops the remainder: 4799 triangles in 3 cells give 1599 and pass, 4800
        // give 1600 and fail.
        EXPECT_LT(triangles / room.gridPoints.size(), 1600u);

        Object& eye = phone.makeWith<Camera>().object();
        eye.setPose({{0.5f, 1.85f, -4.1f}, euler(2, -6, 0)});
        picture(phone, fmt::format("room {}", recipe.name));
    }
}

} // namespace
