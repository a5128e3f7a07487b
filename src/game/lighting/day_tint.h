#pragma once

#include "engine/render/probe_volume.h"
#include "game/common/event.h"

namespace game {

class DayCycle;

/// A moon's colours by day and by night, and the ticks between which they change.
class ColorsInfo : public Component {
public:
    int StartFrom = 400;
    int EndOn = 910;
    Color DaySun, DayShadow, DaySky;
    Color NightSun, NightShadow, NightSky;

    /// From 0 by day to 1 at night.
    float NormalizeValue(int value) const {
        return fractionBetween(float(StartFrom), float(EndOn), float(value));
    }
};

/// Colours a scene's lightmaps, probes, sky and fog by the day clock. Without a clock it stays day.
class DynamicLightmap : public Component {
public:
    Ref<ColorsInfo> colorsInfo;
    Ref<DayCycle> dayCycle;
    float skyRefreshRate = 0.1f;
    /// Runs once, when the first coloured lightmap has come back from the GPU.
    Ref<Event> HideDoorDecoyEvent;
    /// The scene's first lightmaps as they were baked, and the textures that take their coloured copies.
    std::vector<SharedTexture> originalTextures;
    std::vector<SharedTexture> texture2Ds;
    Ref<ProbeVolume> probeVolume;

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { run(beginDay()); }
    Routine beginDay();
    void handleTikUpdate(int tik);
    void LightmapUpdate(float lerp);
    Routine ApplyDynamicLighting(std::size_t index);
    void OnCompleteReadback(std::size_t index, const Pending<Bitmap>& readBack);
    Routine updateSkyColors();
    void UpdateEnvironmentColors(Color color) const;

    std::vector<bool> isRequestPending;
    int currentScene = 0;
    Color sunColor, shadowColor, skyColor;
    RoutineSlot skyUpdate{this};
    bool firstReadBack = true;
};

} // namespace game
