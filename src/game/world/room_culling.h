#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/world/facility_generator.h"

namespace game {

/// Draws only the rooms that a camera in the facility can see through open doorways. The renderer knows
/// nothing of walls, and would draw every room within the fog's reach, on every level.
class RoomCulling : public Component {
public:
    Ref<FacilityGenerator> generator;

private:
    /// An open doorway, seen from inside its room.
    struct Portal {
        Vec3 middle, outward;
        std::size_t leadsTo;
    };
    struct Space {
        std::vector<Vec3> cells;
        std::vector<Ref<MeshRenderer>> renderers;
        std::vector<Portal> portals;
        bool isSeen = true;
        bool isDrawn = true;
    };
    /// The directions from the eye, in plan, that are still open; less than half a turn.
    struct Wedge {
        Vec3 left, right;
    };

    void onStart() override { run(surveyWhenBuilt()); }
    void onLateFrame() override;
    Routine surveyWhenBuilt();
    std::optional<std::size_t> spaceAt(Vec3 point) const;
    void lookInto(std::size_t space, Vec3 eye, std::optional<Wedge> open, int depth);

    std::vector<Space> spaces;
};

} // namespace game
