#pragma once

#include "engine/ui/text_input.h"
#include "game/common/interface_actions.h"
#include "game/common/mixer_groups.h"

#include <array>

namespace game {

/// The settings panel's rules. It applies every stored setting as it starts, whether or not the panel is
/// open.
class Settings : public UI {
public:
    static constexpr std::array<int, 5> fpsRange{30, 60, 90, 120, 144};

    Signal<bool> OnPerformantModChange;
    /// The group whose level the voice slider sets.
    const MixerGroup* voiceAudioMixerGroup = &mixerGroups::voices;
    Ref<Slider> voiceVolumeSlider, volumeSlider, sensitivitySlider, graphicQualitySlider;
    Ref<Toggle> postProcessingToggle, performanceModToggle;
    /// The nickname.
    Ref<TextInput> inputField;
    float soundVolumeMultiplyer = 2;
    /// One for each entry of `fpsRange`.
    std::vector<Ref<Button>> fpsButtons;
    /// The screen height at the first start, in pixels: the default render scale follows from it, so that it
    /// stays the same when the window changes later.
    int screenHeight = 0;
    float deafoltResolution = 0.5f;
    /// The least time between two changes of the render scale.
    float timedelay = 0.15f;

    // Each of these applies and stores what its control shows.
    void SetGraphicsQuality();
    void SetPlayersVolume();
    void SetVolume();
    void SetSensitivity();
    void SetPostProcessing();
    void SetPerformantMode();
    void SetNewNickName();

    void SetTargetFps(int targetFps);
    void ToDefault() { setSliders({deafoltResolution}); }

private:
    struct Values {
        float renderScale = 0.5f;
        float playersVolume = 1.3f;
        float volume = 1;
        float sensitivity = 0.8f;
        int targetFps = 60;
        int postProcessing = 1;
        int performanceMode = 0;
    };

    void onCreate() override;
    void onStart() override { init(); }
    void init();
    void storeFirstStartValues();
    void setSliders(const Values& values);
    void pressFpsButton(int cap);
    Routine applyRenderScaleSoon();

    float lastTime = -1;
    RoutineSlot throttled{this};
};

/// Runs one of two events for the performance mode, once the local player is there and at every change.
class PerformantModHandler : public Component {
public:
    Ref<Event> modEnabled;
    Ref<Event> modDisabled;

private:
    void onStart() override { run(follow()); }
    Routine follow();
    void apply(bool isOn) { callIfSet(isOn ? modEnabled : modDisabled); }

    Ref<Settings> settings;
};

/// Shows the frame rate, and trades post-processing for the performance mode when that stays low.
class FPSCounter : public Component {
public:
    Ref<Text> fpsText;
    Ref<Toggle> postProcessingToggle;
    Ref<Toggle> performanceModToggle;
    float freshRate = 0.5f;

private:
    void onEnable() override { sampling.run(sample()); }
    void onFrame() override;
    Routine sample();

    float smoothedFrameLength = 0;
    RoutineSlot sampling{this};
};

} // namespace game
