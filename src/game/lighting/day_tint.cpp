/*
 * Blends the moon's colours between day and night as the clock ticks. Each change of
 * LightmapUpdate sets the probe tint at once, eases the sky and fog over several seconds, and
 * sends the baked lightmaps to the GPU to be tinted. The results are read back later and placed in
 * the environment. beginDay has to run first, because it sizes the pending flags and sets the day
 * colours.
 */
#include "game/lighting/day_tint.h"

#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "game/world/day_cycle.h"

namespace game {

void DynamicLightmap::onEnable() {
    if (dayCycle) dayCycle->OnTikChanged.connect(*this, &DynamicLightmap::handleTikUpdate);
}

void DynamicLightmap::onDisable() {
    if (dayCycle) dayCycle->OnTikChanged.disconnect(*this);
}

Routine DynamicLightmap::beginDay() {
    co_await nextFrame();
    isRequestPending.assign(originalTextures.size(), false);
    currentScene = runtime().scenes().activeIndex();
    LightmapUpdate(0);
    // LightmapUpdate starts no easing for 0, so the first sky colour is set directly.
    UpdateEnvironmentColors(skyColor);
}

void DynamicLightmap::handleTikUpdate(int tik) {
    // Ticks are ignored until the first lightmap is back, which also means that beginDay has sized
    // isRequestPending. With the default range, tick 655 gives (655 - 400) / 510 = 0.5.
    if (!firstReadBack && tik >= colorsInfo->StartFrom) LightmapUpdate(colorsInfo->NormalizeValue(tik));
}

void DynamicLightmap::LightmapUpdate(float lerp) {
    sunColor = blend(colorsInfo->DaySun, colorsInfo->NightSun, lerp);
    shadowColor = blend(colorsInfo->DayShadow, colorsInfo->NightShadow, lerp);
    skyUpdate.stop();
    // The easing takes its starting colour from skyColor as it begins and reads it again at each
    // step, so it is run before the new colour is assigned below.
    if (lerp != 0) skyUpdate.run(updateSkyColors());
    skyColor = blend(colorsInfo->DaySky, colorsInfo->NightSky, lerp);

    if (probeVolume) probeVolume->tint = {sunColor, shadowColor};
    for (std::size_t index = 0; index < originalTextures.size(); ++index)
        if (!isRequestPending[index]) runDetached(ApplyDynamicLighting(index));
}

Routine DynamicLightmap::ApplyDynamicLighting(std::size_t index) {
    isRequestPending[index] = true;
    const Pending<Bitmap> readBack =
        shared<Graphics>().tint(originalTextures[index], {sunColor, shadowColor});
    co_await readBack.settled();
    OnCompleteReadback(index, readBack);
}

void DynamicLightmap::OnCompleteReadback(std::size_t index, const Pending<Bitmap>& readBack) {
    // By now the environment may belong to another scene, whose lightmaps must not be overwritten.
    if (runtime().scenes().activeIndex() != currentScene) return;
    // Cleared before the failure test, so that a failed lightmap is requested again at a later
    // tick.
    isRequestPending[index] = false;
    if (readBack.failed()) return log().error("GPU readback error on lightmap {}!", index);
    if (index < texture2Ds.size() && texture2Ds[index]) {
        texture2Ds[index]->edit() = std::move(readBack.value());
        if (Environment* environment = Environment::current(runtime()))
            environment->lightmaps.at(index) = texture2Ds[index];
    }
    if (std::exchange(firstReadBack, false)) callIfSet(HideDoorDecoyEvent);
}

Routine DynamicLightmap::updateSkyColors() {
    constexpr float kEaseTime = 8;
    // At the default rate this is 80 steps. The weight grows from 1/80 to 1, so the last step
    // lands exactly on the target colour.
    const int iterations = int(kEaseTime / skyRefreshRate);
    Color shown = skyColor;
    for (int i = 1; i <= iterations; ++i) {
        shown = blend(shown, skyColor, float(i) / float(iterations));
        UpdateEnvironmentColors(shown);
        co_await seconds(skyRefreshRate);
    }
}

void DynamicLightmap::UpdateEnvironmentColors(Color color) const {
    Environment* environment = Environment::current(runtime());
    if (!environment) return;
    environment->sky.tint = environment->fog.color = color;
    // The ambient light is grey and follows the sky's brightness: a luminance of 0.4 gives 0.8
    // from above and 0.4 at the equator.
    environment->ambientSky = kWhite * (2 * color.luminance());
    environment->ambientEquator = environment->ambientSky * 0.5f;
}

} // namespace game
