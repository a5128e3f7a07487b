/*
 * Checks how a language is chosen, by the player in a dropdown or from the device on a first run,
 * and where the choice arrives. One LocalizedText drives a label, a sign in the world and an
 * event's description, so a single pick must reach all three.
 */
#include "content/kit/widgets.h"
#include "game/common/localization.h"
#include "rig/fingers.h"

namespace {
using namespace rig;
using namespace game;
using namespace content::widgets;

TEST(Languages, PickingOneTranslatesTheScreenButNotUnsupportedWorldText) {
    TestRuntime runtime;
    runtime.shared<Translations>().addSheet("menu", "Key,English,German,Japanese\nQuit,Quit,Beenden,終了");
    runtime.stored().setText("language", "Polish");
    Object& screen = overlay(runtime.world().create("menu"), "canvas").object();
    screen.add<LanguageSelectDropdown>().dropdown =
        dropdown(screen, "languages", at(align::top, {}, {300, 60}));
    const Text& quit = label(screen, "Quit", at(align::bottom, {}, {300, 60}));
    WorldText& sign = runtime.makeWith<WorldText>();
    quit.object().require<LocalizedText>().meshText = sign;
    Event& prompt = runtime.makeWith<Event>();
    quit.object().require<LocalizedText>().eventToLocalize = prompt;
    runtime.frames();

    // The dropdown first shows the stored Polish under its own name, so that is what has to be
    // tapped to open it.
    Fingers(runtime).tap("Polski").tap("Deutsch");
    EXPECT_EQ(sign.text, "Beenden");
    Fingers(runtime).tap("languages").tap("日本語");
    EXPECT_THAT(shownTexts(runtime), testing::UnorderedElementsAre("日本語", "終了"));
    EXPECT_EQ(prompt.Discription, "終了");
    // The sign does not keep "Beenden" from the language before: it falls back to "Quit", while
    // the label and the event get the Japanese.
    EXPECT_EQ(sign.text, "Quit");
    EXPECT_EQ(runtime.stored().text("language"), "Japanese");
}

TEST(Languages, OnlyAFirstRunStoresTheDeviceLanguage) {
    // Portuguese is taken from the device, Dutch and Urdu become English, and a stored Thai wins
    // over the device's German.
    const struct {
        const char *device, *before, *after;
    } cases[] = {{"Portuguese", "", "Portuguese"},
                 {"Dutch", "", "English"},
                 {"Urdu", "", "English"},
                 {"German", "Thai", "Thai"}};
    for (const auto& [device, before, after] : cases) {
        TestRuntime runtime;
        runtime.handset.deviceLanguage = device;
        runtime.stored().setText("language", before);
        runtime.makeWith<AutoLanguageSelect>();
        runtime.frames();
        EXPECT_EQ(runtime.stored().text("language"), after);
        // Storing a language does not switch the translations that are already running.
        EXPECT_EQ(runtime.shared<Translations>().language(), "English");
    }
}

} // namespace
