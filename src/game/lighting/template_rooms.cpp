/*
 * Finishes the lighting of generated rooms, loads a side scene, and darkens a room. The binding
 * routine polls until the facility is generated and gives the zones their template rooms; only
 * then do doors and loot take their light, because a zone without a template room counts as none.
 * Placeholders are destroyed last.
 */
#include "game/lighting/template_rooms.h"

#include "game/common/markers.h"
#include "game/lighting/fixed_appliers.h"
#include "game/lighting/lightmap_sets.h"
#include "game/lighting/moving_appliers.h"
#include "game/world/facility_generator.h"

namespace game {

Routine IndoorTargetRoomsSetter::bindRooms() {
    co_await nextFrame();
    const Ref<FacilityGenerator> dungeonGeneration = find<FacilityGenerator>(Inactive::Include);
    for (bool isDone = false; !isDone;) {
        // Tested again after each wait, because the generator may be destroyed in the meantime.
        if (!dungeonGeneration) co_return;
        isDone = dungeonGeneration->GenerationDone();
        co_await seconds(freshRate);
    }

    // The cast turns a negative index into a huge one, so one comparison rejects both ends; a
    // rejected zone keeps the `TargetRoom` it had.
    for (auto* zone : findAll<IndoorLightProbeTrigger>(Inactive::Include))
        if (std::size_t(zone->RoomIndex) < RoomsTargets.size())
            zone->TargetRoom = RoomsTargets[zone->RoomIndex];
    co_await nextFrame();
    for (auto* door : findAll<DoorsLightProbeApplyer>(Inactive::Include)) door->ApplyLightProbe();
    co_await nextFrame();
    for (auto* item : findAll<ItemsLightProbeApplyer>()) item->UpdateApplyer();
    co_await nextFrame();
    for (const auto* placeHolder : findAll<PlaceHolderTag>()) placeHolder->object().destroy();
}

void AdditiveSceneLoader::LoadSceneAsync() {
    Scenes& scenes = runtime().scenes();
    if (!IsSceneLoaded(sceneName)) scenes.loadAdditive(scenes.indexOf(sceneName));
}

Routine AdditiveSceneLoader::loadInNextFrame() {
    co_await nextFrame();
    LoadSceneAsync();
}

void darkenRoom(Object& room) {
    if (auto* lightmaps = room.get<PrefabLightmapData>())
        lightmaps->SetLightMapIndex(PrefabLightmapData::kDarkSet);
    if (auto* zone = room.getInChildren<IndoorLightProbeTrigger>(Inactive::Include)) {
        zone->object().add<ConstantLightProbeTrigger>();
        zone->remove();
    }
}

} // namespace game
