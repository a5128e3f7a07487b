/*
 * Puts a template's baked light into the scene's shared lightmap list and points its renderers
 * there. Innit runs again after scene loads, ship tag changes and set changes, so it must bear
 * repeating. A light switch picks the set first and only then starts the relighting of whatever
 * moves. A separate component makes a mesh blink.
 */
#include "game/lighting/lightmap_sets.h"

#include "engine/render/environment.h"
#include "game/common/markers.h"
#include "game/crew/network_chat.h"
#include "game/lighting/fixed_appliers.h"

#include <algorithm>

namespace game {

void PrefabLightmapData::onCreate() {
    Innit();
    // Each scene starts with a list of its own, which may come to life after this.
    runtime().scenes().loaded.connect(*this, [this](int) { Innit(); });
}

void PrefabLightmapData::Innit() {
    Environment* environment = Environment::current(runtime());
    if (m_RendererInfo.empty() || !environment) return;

    std::vector<SharedTexture>& merged = environment->lightmaps;
    std::vector<int> indices;
    for (const SharedTexture& lightmap : m_Lightmaps) {
        // A lightmap already listed keeps its place: with three others there, the first run gives
        // it 3 and appends it, and the next run finds it at 3.
        indices.push_back(int(std::ranges::find(merged, lightmap) - merged.begin()));
        if (indices.back() == int(merged.size())) merged.push_back(lightmap);
    }
    for (const RendererInfo& info : m_RendererInfo) {
        if (!info.renderer) continue;
        // The stored index stays local to the template, so a later run can translate it afresh.
        info.renderer->lightmapIndex = indices.at(info.lightmapIndex);
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
    for (const LightInfo& info : m_LightInfo)
        if (info.light) info.light->baked = true;
}

void PrefabLightmapData::SetLightMapIndex(int index) {
    for (RendererInfo& info : m_RendererInfo) info.lightmapIndex = index;
    if (probeVolume && !probeSets.empty()) probeVolume->grid = probeSets.at(index);
    Innit();
}

void MainShipTag::onEnable() {
    const auto* ship = find<NetworkChat>(Inactive::Include);
    if (auto* lightmaps = ship ? ship->object().get<PrefabLightmapData>() : nullptr) lightmaps->Innit();
}

void ActionSwitchLights::StartAction() {
    lamps->setActive(isOn);
    lightmaps->SetLightMapIndex(isOn ? PrefabLightmapData::kLitSet : PrefabLightmapData::kDarkSet);
    lightmaps->run(refreshAppliers(runtime()));
}

void ChristmassLightAnimation::onCreate() {
    if (Mesh) return;
    log().error("Renderer is not assigned!");
    setEnabled(false);
}

Routine ChristmassLightAnimation::blink() {
    while (Mesh) {
        co_await seconds(Delay);
        // The mesh may have gone during the wait, so it is tested again.
        if (Mesh && Mesh->materials.size() >= 2) std::swap(Mesh->materials[0], Mesh->materials[1]);
    }
}

} // namespace game
