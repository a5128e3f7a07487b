/*
 * Fills the same settings panel for two places, the menu and the pause panel of a player.
 * fillPanel makes one Settings component, lets addSliders and addChoices store their controls in
 * it, and connects the sliders, toggles and name field to its methods; the frame counter then
 * shares two of the toggles. These components sit on a holder outside the dialog, so closing the
 * panel doesn't switch them off. The two addSettings differ in how the panel opens, and only the
 * player's also handles the view distance and the HUD layout.
 */
#include "content/screens/settings.h"

#include "content/avatar/player.h"
#include "content/kit/wires.h"
#include "content/screens/menu.h"
#include "engine/render/graphics.h"
#include "game/common/localization.h"
#include "game/player/name_label.h"
#include "game/shell/layout.h"
#include "game/shell/menu.h"
#include "game/shell/settings.h"

namespace content {
using namespace widgets;
namespace {

constexpr Vec2 kPanelSize{1160, 660};
constexpr float kEntry = 104;
constexpr TextStyle kCaption{.size = theme::smallText, .color = theme::paper, .alignment = align::left};

/// Puts the caption of entry `index` of a column there, leaving `readout` free at its right, and returns
/// the place of its control.
Place captioned(Object& column, int index, const std::string& key, float readout = 0) {
    // The caption stretches across the column, less `readout`. Moving its centre left by half of
    // that keeps its left edge in place: a readout of 90 shifts it by 45. Entry 2 has its caption
    // 208 below the top and its control at 238, just under the 30 that the caption takes.
    label(
        column, key,
        {align::topLeft, align::topRight, align::top, {-readout / 2, -kEntry * float(index)}, {-readout, 30}},
        kCaption);
    return row(kEntry * float(index) + 30);
}

std::string asPercent(float share) {
    // Rounds to whole percents, so 0.666 reads 67%. A share above 1 is allowed: the top of the
    // voice slider reads 250%.
    return fmt::format("{}%", std::lround(share * 100));
}

void addSliders(Object& column, Settings& settings) {
    constexpr float kReadout = 90;
    const auto add = [&](int index, const std::string& key, float min, float max,
                         void (Settings::*apply)()) -> Slider& {
        Slider& made = slider(column, key + " slider", captioned(column, index, key, kReadout), min, max);
        made.readout =
            text(column, key + " value", at(align::topRight, {0, -kEntry * float(index)}, {kReadout, 30}), {},
                 {.size = theme::smallText, .alignment = align::right, .typeface = Typeface::Bold});
        made.describe = asPercent;
        // The new value isn't passed on, since `apply` takes no arguments. `apply` is captured by
        // value because it is a parameter of `add` and ends with the call.
        made.changed.connect([&settings, apply](float) { (settings.*apply)(); });
        return made;
    };
    settings.volumeSlider = add(0, "Volume", 0, 1, &Settings::SetVolume);
    settings.voiceVolumeSlider = add(1, "Voice volume", 0, 2.5f, &Settings::SetPlayersVolume);
    // This slider and the next stop at 10% and 20%, so neither can reach 0.
    settings.sensitivitySlider = add(2, "Look sensitivity", 0.1f, 2, &Settings::SetSensitivity);
    settings.graphicQualitySlider = add(3, "Resolution", 0.2f, 1, &Settings::SetGraphicsQuality);
}

void addFrameRates(Object& line, Settings& settings) {
    auto& highlight = settings.object().add<SelectButtonEffect>();
    highlight._selected = theme::amber;
    highlight._diselected = theme::raised;
    // The buttons share the line equally, and the number already stored gives the place of the
    // next. With four rates, the third would start at 0.5. This needs `fpsButtons` to be empty at
    // the start and to grow by one in each pass.
    const float share = 1.0f / Settings::fpsRange.size();
    for (const int rate : Settings::fpsRange) {
        const float from = share * float(settings.fpsButtons.size());
        Button& choice = button(line, {}, {{from, 0}, {from + share, 1}, align::center, {}, {-6, 0}});
        choice.object().getInChildren<Text>()->text = std::to_string(rate);
        // `rate` is copied, as the loop variable is gone by the time of a click.
        choice.clicked.connect([&settings, &highlight, &choice, rate] {
            settings.SetTargetFps(rate);
            highlight.SelectButton(choice.object());
        });
        settings.fpsButtons.emplace_back(choice);
    }
}

void addChoices(Object& column, Settings& settings) {
    settings.inputField = textInput(column, "nickname field", captioned(column, 0, "Nickname"));
    settings.inputField->limit = kLongestNickname;
    settings.inputField->editingEnded.connect([&settings](const std::string&) { settings.SetNewNickName(); });

    Dropdown& languages = dropdown(column, "settings language", captioned(column, 1, "Language"));
    languages.object().add<LanguageSelectDropdown>().dropdown = languages;
    addFrameRates(group(column, "frame rates", captioned(column, 2, "Frame rate limit")).object(), settings);

    // Both toggles fit into the fourth entry, at 312 and one touch size further down, and use
    // `row` directly because they have no caption above them.
    settings.postProcessingToggle = toggle(column, "Post-processing", row(3 * kEntry));
    settings.postProcessingToggle->changed.connect([&settings](bool) { settings.SetPostProcessing(); });
    settings.performanceModToggle = toggle(column, "Performance mode", row(3 * kEntry + theme::touchSize));
    settings.performanceModToggle->changed.connect([&settings](bool) { settings.SetPerformantMode(); });
}

/// `holder` stays active while the panel is closed, and `corner` in view.
void fillPanel(const Dialog& panel, Builder holder, Object& corner) {
    constexpr float kGutter = 48;
    // Made before the columns, which store their controls in it and connect to it.
    auto& settings = holder.add<Settings>();
    settings.soundVolumeMultiplyer = 1; // the sounds are made at full level
    addSliders(group(panel.body, "left", {align::bottomLeft, align::top, align::left, {}, {-kGutter / 2, 0}})
                   .object(),
               settings);
    addChoices(
        group(panel.body, "right", {align::bottom, align::topRight, align::right, {}, {-kGutter / 2, 0}})
            .object(),
        settings);

    constexpr Vec2 kButton{360, theme::touchSize};
    button(panel.body, "Edit controls", at(align::bottomLeft, {}, kButton)).clicked.connect([&settings] {
        settings.instantiate(templateOf<buildLayoutEditor>("layout editor"), {}, &settings.object());
    });
    button(panel.body, "Restore defaults", at(align::bottomRight, {}, kButton), Emphasis::Danger)
        .clicked.connect(settings, &Settings::ToDefault);

    auto& counter = holder.add<FPSCounter>();
    counter.fpsText = text(corner, "frame counter", at(align::bottomLeft, {10, 4}, {120, 22}), {},
                           {.size = 15, .color = theme::dimAmber, .alignment = align::left, .shadow = true});
    // Has to follow addChoices, which sets these two toggles.
    counter.postProcessingToggle = settings.postProcessingToggle;
    counter.performanceModToggle = settings.performanceModToggle;
}

Wire setViewDistance(Builder holder, float share) {
    // Graphics is looked up once, when the wire is made, and not at each run; `share` is kept by
    // value.
    return call([&graphics = holder->runtime().shared<Graphics>(), share] { graphics.viewDistance = share; });
}

} // namespace

void addSettings(MenuParts& menu) {
    const Dialog page = menu.addPage("settings page", "Settings", kPanelSize);
    menu.addHomeButton("Settings").clicked.connect([&root = page.root] { root.setActive(true); });
    // The holder hangs from the scene and not from the page, which is closed most of the time. The
    // frame counter goes to the corner of the home page.
    fillPanel(page, menu.scene.child("settings"), menu.home);
}

void addSettings(PlayerParts& player) {
    Hud& hud = player.hud;
    const Dialog panel = hud.addPanel("settings panel", "Settings", kPanelSize);
    // The pause panel is looked up by name and used at once, so it must exist by now. It closes as
    // the settings open.
    button(*hud.pauseBody, "Settings", row(0))
        .clicked.connect([&root = panel.root, &pause = *hud.panels->descendant("pause panel")] {
            pause.setActive(false);
            root.setActive(true);
        });
    Builder holder = player.localOnly.child("settings");
    fillPanel(panel, holder, *hud.common);

    auto& performance = holder.add<PerformantModHandler>();
    // Performance mode cuts the view distance to 0.6, and leaving it brings back 1.
    performance.modEnabled = holder.event(setViewDistance(holder, 0.6f));
    performance.modDisabled = holder.event(setViewDistance(holder, 1));

    auto& loader = hud.root->add<CustomLayoutLoader>();
    loader.CanvasRect = hud.controls->require<Rect>();
    // Each name must be that of a control below `hud.controls`, since the result is used without a
    // check. In the new loader they come in this order, followed by the look pad as the eleventh.
    for (const char* name :
         {"joystick", "jump", "crouch", "run", "use", "use left", "use item", "drop", "scan", "turn around"})
        loader.UIComponents.emplace_back(Ref(hud.controls->descendant(name))->require<Rect>());
    loader.UIComponents.emplace_back(hud.lookPad->require<Rect>());
}

} // namespace content
