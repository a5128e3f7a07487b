#pragma once

#include "engine/render/light.h"
#include "engine/render/live_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/probe_volume.h"
#include "game/common/event.h"

namespace game {

struct RendererInfo {
    Ref<MeshRenderer> renderer;
    /// Into its template's own lightmaps.
    int lightmapIndex = 0;
    Vec4 lightmapOffsetScale{1, 1, 0, 0};
};

struct LightInfo {
    Ref<Light> light;
};

/// The baked light that a room or the ship brings along, into whichever scene it is in.
class PrefabLightmapData : public Component {
public:
    static constexpr int kLitSet = 0, kDarkSet = 1;

    std::vector<RendererInfo> m_RendererInfo;
    /// One for each set, all of one layout.
    std::vector<SharedTexture> m_Lightmaps;
    std::vector<LightInfo> m_LightInfo;
    /// The probes of the same sets, and the volume that offers them.
    std::vector<SharedProbeGrid> probeSets;
    Ref<ProbeVolume> probeVolume;

    /// Merges its lightmaps into the scene's, and points its renderers at them.
    void Innit();
    void SetLightMapIndex(int index);

private:
    void onCreate() override;
};

/// Switches an interior between its two sets, on this phone, and relights whatever is in it.
class ActionSwitchLights : public PlainAction {
public:
    Ref<PrefabLightmapData> lightmaps;
    /// Everything that shines while the lights are on.
    Ref<Object> lamps;
    bool isOn = true;

    void StartAction() override;
};

/// Makes a string of lights blink, by swapping its first two materials.
class ChristmassLightAnimation : public Component {
public:
    Ref<MeshRenderer> Mesh;
    float Delay = 0.5f;

private:
    void onCreate() override;
    void onEnable() override { animationRoutine.run(blink()); }
    void onDisable() override { animationRoutine.stop(); }
    Routine blink();

    RoutineSlot animationRoutine{this};
};

/// Tells the baker what to make of its object and of all below it. It does nothing in the game.
class PrepareToBake : public Component {
public:
    enum class Role {
        /// Takes a lightmap and casts shadows.
        Fixed,
        /// Takes a lightmap, but casts no shadow: it may be taken away.
        Removable,
        /// Casts shadows, but is lit by probes.
        ShadowCaster,
        /// Lit by probes.
        LeftAlone,
    };

    Role role = Role::Fixed;
};

} // namespace game
