/*
 * Sets up a moon's underground: the entry hall, the generator that adds the other rooms, and the
 * doors that lead there. The hall is built first, because the generator needs its `Room` to start
 * from. The plan's numbers then become the generator's room table, trap limits, loot range and two
 * walkable surfaces. The outdoor fire exits come last, since each one is handed the generator.
 */
#include "content/rooms/facility.h"

#include "content/kit/baking.h"
#include "content/rooms/ambience.h"
#include "content/rooms/doors.h"
#include "content/rooms/room_kit.h"
#include "content/rooms/room_light.h"
#include "content/rooms/rooms.h"
#include "content/rooms/traps.h"
#include "game/lighting/template_rooms.h"
#include "game/world/room_culling.h"

namespace content {
namespace {

/// The entry room is on the middle one of five levels, so two stairs each way can never leave the grid.
constexpr int kMostStairsEachWay = 2;

std::vector<RoomSpawnInfo> roomTable(int budget) {
    using enum SpawnOrder;
    using namespace templates;
    // Whole-number division plus one, so a small budget still gets one of everything: 15 rooms
    // give 15 / 5 + 1 = 4 for `oneIn(5)` and 0 + 1 = 1 for `oneIn(20)`.
    const auto oneIn = [budget](int rooms) { return budget / rooms + 1; };
    // One stair each way below 20 rooms and two from 20 on, where the cap takes over.
    const int stairs = std::min(oneIn(20), kMostStairsEachWay);
    // The rooms that branch most come last: exits and mimics go into the rooms that are left unexpanded.
    // Dead ends never come first, where a few of them could close the whole facility.
    return {
        {corridor, oneIn(5), {beginning}},
        {corridor, oneIn(8), {beginning, middle}},
        {corner, oneIn(6), {beginning, middle}},
        {junction, oneIn(5), {beginning, middle, end}},
        {crossing, oneIn(8), {beginning, middle}},
        {crossing, oneIn(8), {end}},
        {storeRoom, oneIn(10), {middle}},
        {controlRoom, oneIn(20), {middle, end}},
        {washRoom, oneIn(20), {middle}},
        {canteen, oneIn(30), {beginning, middle}},
        {boilerRoom, oneIn(16), {middle, end}},
        {workshop, oneIn(14), {middle, end}},
        {turbineHall, oneIn(24), {middle, end}},
        {stairsUp, stairs, {middle, end}},
        {stairsDown, stairs, {beginning, middle, end}},
        {shaft, oneIn(20), {beginning, middle}},
        {apparatusRoom, 1, {middle, end}},
    };
}

NavSurface& addWalkways(Builder facility, AgentKind kind) {
    // Half the grid plus one spare cell on each side. Upwards, three storeys cover the two that
    // stairs can add and leave one over.
    constexpr Vec3 kReach{kCell * Grid::kRows / 2 + kCell, kStorey * 3, kCell * Grid::kColumns / 2 + kCell};
    auto& surface = facility.add<NavSurface>();
    surface.kind = kind;
    // Apart from the kind itself, this is the only setting in which the two surfaces differ.
    surface.usesLinks = kind != kLinklessAgent;
    surface.agent = {.radius = 0.4f, .height = 2, .climb = 0.35f};
    surface.source = NavSurface::Source::WholeScene;
    surface.layers = layers::kSolid;
    surface.volume = {-kReach, kReach};
    return surface;
}

Trap trapOf(Template recipe, FacilityPlan::Count count) {
    return {.TrapPrefab = recipe, .MaxAmount = count.max, .MinAmount = count.min};
}

} // namespace

FacilityGenerator& addFacility(Builder scene, Environment& environment, const FacilityPlan& plan,
                               const FacilityDoors& doors) {
    // Half of -1000 is -500, midway between height zero and the facility's origin.
    environment.underground.height = kFacilityOrigin.y / 2;
    environment.underground.fog.end = 30;

    Builder entry = scene.child(std::string(templates::entryHall.name), kFacilityOrigin);
    buildEntryHall(entry);
    // Doors face -z from their place, so the half turn makes this one look into the hall from its
    // -z wall.
    addMainDoors(doors.mainEntrance,
                 bakeAs(entry.child("main door", {0, 0, -kInner}, {0, 180, 0}), BakeRole::LeftAlone));
    scene.child("template room loader").add<AdditiveSceneLoader>().sceneName = kTemplateRooms.name;

    // Has the same origin as the entry hall, so both share one set of coordinates.
    Builder facility = scene.child("facility", kFacilityOrigin);
    facility.add<Identity>();
    auto& generator = facility.add<FacilityGenerator>();
    generator.entryRoom = entry->require<Room>();
    generator.roomSpawnInfo = roomTable(plan.rooms);
    generator.roomsAmount = plan.rooms;
    generator.doorPrefab = templates::door;
    generator.fireExitPrefab = templates::fireExit;
    generator.mimic = trapOf(templates::mimic, plan.mimics);
    generator.traps = {trapOf(templates::mine, plan.mines), trapOf(templates::turret, plan.turrets)};
    generator.lootItems = plan.lootTable;
    generator.minAmountOfLoot = plan.loot.min;
    generator.MaxAmountOfLoot = plan.loot.max;
    generator.navMeshSurface = addWalkways(facility, AgentKind::Default);
    generator.noLinksNavMesh = addWalkways(facility, kLinklessAgent);
    facility.add<RoomCulling>().generator = generator;
    // From far above, so that it has no side to it in any room.
    facility.child("drone", kUp * 200.0f).soundLoop(sounds::facilityLoop, {.range = 500}).minDistance = 300;

    // Numbers start at 1 and follow the order of `fireExits`, so reordering that list renumbers
    // the exits.
    int index = 0;
    for (const Builder& place : doors.fireExits) addOutdoorFireExit(place, generator, ++index);
    return generator;
}

// Every door and trap that `addFacility` hands to the generator has to be here too, so a new trap
// needs a line in both places.
std::vector<Template> facilityTemplates() {
    using namespace templates;
    std::vector<Template> all{door, fireExit, mimic, mine, turret};
    all.insert(all.end(), std::begin(kRooms), std::end(kRooms));
    return all;
}

} // namespace content
