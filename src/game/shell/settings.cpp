/*
 * Applies the player's settings to graphics, sound and frame rate, and stores them for the next
 * start. Settings::init fills in missing first-start values, reads the stored ones and hands them
 * to setSliders, which puts them on the controls and then runs the setters that read those
 * controls back. PerformantModHandler follows the performance signal of Settings. FPSCounter
 * measures the frame rate and flips two toggles when it stays low.
 */
#include "game/shell/settings.h"

#include "engine/render/graphics.h"
#include "engine/scene/handset.h"
#include "engine/scene/input.h"
#include "engine/text/translations.h"
#include "game/common/constants.h"
#include "game/common/localization.h"
#include "game/sync/local_player.h"

#include <algorithm>
#include <climits>

namespace game {
using namespace Constants;

void Settings::SetGraphicsQuality() {
    // Put off, not dropped: the end of a quick drag is the value that the player means, and what the slider
    // shows. A dropped last change would leave the view and the stored value behind the slider.
    if (now() <= lastTime) return throttled.run(applyRenderScaleSoon());
    shared<Graphics>().renderScale = graphicQualitySlider->value();
    stored().setReal(GraphicsKey, graphicQualitySlider->value());
    lastTime = now() + timedelay;
}

Routine Settings::applyRenderScaleSoon() {
    while (now() <= lastTime) co_await nextFrame();
    // The loop ends only once the wait is over, so this call passes the time check instead of
    // queuing another routine. It reads the slider afresh and so takes its latest value.
    SetGraphicsQuality();
}

void Settings::SetPlayersVolume() {
    const float value = voiceVolumeSlider->value();
    // The line runs from -9 dB near zero to 20 dB at 2.5; the default 1.3 gives 1.3 / 2.5 * 29 -
    // 9, about 6.1 dB. Zero needs its own case, since the formula alone would leave it at -9 dB
    // and still audible.
    const float decibels =
        value <= 0.001f ? Mixer::kSilentLevel : clamp(value / 2.5f * 29 - 9, Mixer::kSilentLevel, 20.0f);
    shared<Mixer>().setLevel(*voiceAudioMixerGroup, decibels);
    stored().setReal(PlayersVolumeKey, value);
}

void Settings::SetVolume() {
    shared<Mixer>().listenerVolume = soundVolumeMultiplyer * volumeSlider->value();
    stored().setReal(VolumeKey, volumeSlider->value());
}

void Settings::SetSensitivity() {
    stored().setReal(SensitivityKey, sensitivitySlider->value());
}

void Settings::SetPostProcessing() {
    shared<Graphics>().postProcessing = postProcessingToggle->isOn();
    stored().setInteger(PostProcessingKey, postProcessingToggle->isOn());
}

void Settings::SetPerformantMode() {
    stored().setInteger(PerfomanceModeKey, performanceModToggle->isOn());
    OnPerformantModChange(performanceModToggle->isOn());
}

void Settings::SetNewNickName() {
    // An empty name is not stored; the field goes back to the last stored one.
    if (inputField->text().empty())
        inputField->setText(stored().text(PlayerNicknamePlayerPrefsKey));
    else
        stored().setText(PlayerNicknamePlayerPrefsKey, inputField->text());
}

void Settings::SetTargetFps(int targetFps) {
    // A request for 144 on a 90 Hz screen is stored as 90, and one for 20 becomes 30. The stored
    // cap may therefore lie between two entries of `fpsRange`, which pressFpsButton allows for.
    const int cap = targetFps < fpsRange.front()
                        ? fpsRange.front()
                        : std::min(targetFps, runtime().device<Handset>()->refreshRate());
    shared<Graphics>().frameRateCap = cap;
    stored().setInteger(TargetFpsKey, cap);
}

void Settings::onCreate() {
    const std::string language = stored().text(LanguageKey, DefaultLanguage);
    const bool isKnown = std::ranges::count(LanguageConstants::LanguagesNativeNames, language,
                                            &LanguageConstants::Language::name);
    // An unknown stored language falls back to the default for this run; the stored text is not
    // changed.
    shared<Translations>().setLanguage(isKnown ? language : std::string(DefaultLanguage));
}

void Settings::init() {
    constexpr float kWantedLines = 520;
    // Has to come before the reads below, which rely on the stored nickname and screen height.
    storeFirstStartValues();
    if (inputField) inputField->setText(stored().text(PlayerNicknamePlayerPrefsKey));
    screenHeight = stored().integer(ScreenHeightKey);
    // A height of 1440 gives 520 / 1440, about 0.36, while 720 gives 0.72 and is held at 0.5. The
    // maximum with 1 avoids a division by zero.
    deafoltResolution = clamp(kWantedLines / float(std::max(screenHeight, 1)), 0.2f, 0.5f);
    const Values usual{deafoltResolution};
    setSliders({stored().real(GraphicsKey, usual.renderScale),
                stored().real(PlayersVolumeKey, usual.playersVolume), stored().real(VolumeKey, usual.volume),
                stored().real(SensitivityKey, usual.sensitivity),
                stored().integer(TargetFpsKey, usual.targetFps),
                stored().integer(PostProcessingKey, usual.postProcessing),
                stored().integer(PerfomanceModeKey, usual.performanceMode)});
}

void Settings::storeFirstStartValues() {
    if (stored().text(PlayerNicknamePlayerPrefsKey).empty())
        stored().setText(PlayerNicknamePlayerPrefsKey,
                         fmt::format("Player#{}", random().integer(1000, 9999)));
    // Zero stands for not stored yet. The width alone decides for both, so width and height come
    // from the same start.
    if (stored().integer(ScreenWidthKey) == 0) {
        stored().setInteger(ScreenWidthKey, int(shared<Input>().screenSize.x));
        stored().setInteger(ScreenHeightKey, int(shared<Input>().screenSize.y));
    }
    if (stored().integer(UnicIdPlayerPrefsKey) == 0)
        stored().setInteger(UnicIdPlayerPrefsKey, random().integer(INT_MIN, INT_MAX));
}

void Settings::setSliders(const Values& values) {
    // Every control is set before the first setter runs, because the setters take their values
    // from the controls.
    graphicQualitySlider->show(values.renderScale);
    voiceVolumeSlider->show(values.playersVolume);
    volumeSlider->show(values.volume);
    sensitivitySlider->show(values.sensitivity);
    postProcessingToggle->show(values.postProcessing == 1);
    performanceModToggle->show(values.performanceMode == 1);

    // Lifts the wait left by an earlier change, so that the render scale is applied at once, even
    // when ToDefault follows a drag.
    lastTime = -1;
    SetGraphicsQuality();
    SetPlayersVolume();
    SetVolume();
    SetSensitivity();
    SetPostProcessing();
    SetPerformantMode();
    pressFpsButton(values.targetFps);
}

void Settings::pressFpsButton(int cap) {
    const int last = int(fpsRange.size()) - 1;
    // Presses the button that equals the cap or, between two entries, the lower one: 75 lies
    // between the neighbours of 60, which are 30 and 90, and so presses 60. At the ends the index
    // is held in range, and a cap below 30 or above 144 presses none.
    for (int i = 0; i <= last; ++i)
        if (fpsRange[i] == cap ||
            (fpsRange[std::max(i - 1, 0)] < cap && cap < fpsRange[std::min(i + 1, last)]))
            return fpsButtons.at(i)->clicked();
}

Routine PerformantModHandler::follow() {
    // Until then the scene may still hold other players' copies of the panel, on their way out.
    while (!shared<Network>().localPlayer()) co_await nextFrame();
    settings = ofLocalPlayer<Settings>(runtime());
    if (!settings) settings = find<Settings>(Inactive::Include);
    if (!settings) co_return remove();
    settings->OnPerformantModChange.connect(*this, &PerformantModHandler::apply);
    // The signal reports only later changes, so the present state is taken from storage.
    apply(stored().integer(PerfomanceModeKey) == 1);
}

void FPSCounter::onFrame() {
    constexpr float kSmoothing = 0.1f;
    smoothedFrameLength = blend(smoothedFrameLength, runtime().clock().realFrameLength, kSmoothing);
}

Routine FPSCounter::sample() {
    constexpr int kSamples = 13;
    constexpr float kTooSlow = 25;
    for (;;) {
        float sum = 0;
        for (int count = 0; count < kSamples; ++count) {
            co_await seconds(freshRate);
            // The floor avoids a division by zero while no frame has been measured yet.
            const float fps = 1 / std::max(smoothedFrameLength, 1e-4f);
            fpsText->text = fmt::format("FPS: {:.0f}", fps);
            sum += fps;
        }
        // The average covers 13 samples, about 6.5 seconds at the default `freshRate`. Once
        // post-processing is off this does nothing until it is turned on again.
        if (sum / kSamples < kTooSlow && postProcessingToggle->isOn()) {
            postProcessingToggle->setOn(false);
            performanceModToggle->setOn(true);
        }
    }
}

} // namespace game
