/*
 * Checks that settings, the controls' layout and a first launch's values reach both the running
 * game and the stored profile. A restart is played by ending one Crew and opening another on the
 * same TemporaryFolder, so whatever the second one knows came from disk. The later tests check the
 * switch to performance mode on a slow device, the decoding of damaged layout files, and how long
 * the crew is held at the start of a moon.
 */
#include "engine/core/files.h"
#include "engine/render/graphics.h"
#include "game/common/constants.h"
#include "game/common/mixer_groups.h"
#include "game/player/camera_look.h"
#include "game/shell/layout.h"
#include "rig/crew.h"

namespace {
using namespace rig;
using namespace game;

TEST(Settings, TakeEffectSurviveARestartAndCanBeRestored) {
    TemporaryFolder profile;
    // The same checks run before and after the restart, so a setting that is applied but not saved
    // fails the second time.
    const auto expectChanged = [](Phone& phone) {
        const auto& graphics = phone.shared<Graphics>();
        EXPECT_EQ(graphics.renderScale, 0.2f);
        EXPECT_EQ(graphics.frameRateCap, 30);
        EXPECT_FALSE(graphics.postProcessing);
        EXPECT_LT(graphics.viewDistance, 1);
        EXPECT_EQ(phone.shared<Mixer>().listenerVolume, 0);
        EXPECT_EQ(phone.shared<Mixer>().level(mixerGroups::voices), -80);
        EXPECT_FLOAT_EQ(phone.mine<FP_CameraLook>().LookSensitivity, 0.3f);
        EXPECT_EQ(phone.stored().text("PlayerNickName"), "Bram the Bold");
    };
    {
        // This crew ends with the block, before the next one opens the same profile.
        Crew crew(1);
        Phone& phone = crew.addPhone({.profile = profile.path()})
                           .join()
                           .tap("pause")
                           .tap("Settings")
                           .picture("settings");
        for (const char* slider :
             {"Volume slider", "Voice volume slider", "Look sensitivity slider", "Resolution slider"})
            phone.fingers.drag(slider, {-400, 0});
        phone.tap("30").tap("Post-processing").tap("Performance mode").tap("nickname field");
        // The caret is first moved behind the stored name, so that the typed words are added to it
        // and do not split it.
        phone.fingers.strike(Key::End).type(" the Bold").strike(Key::Enter);
        crew.wait(0.3f);
        expectChanged(phone);
        EXPECT_EQ(phone.text("Look sensitivity value"), "10%");
    }
    Crew crew(0);
    Phone& phone = crew.addPhone({.profile = profile.path()}).host();
    expectChanged(phone);
    phone.tap("pause").tap("Settings").tap("Restore defaults");
    // The scale of 0.5 is what the resolution value below shows as 50%.
    EXPECT_EQ(phone.shared<Graphics>().renderScale, 0.5f);
    EXPECT_EQ(phone.shared<Graphics>().frameRateCap, 60);
    EXPECT_NEAR(phone.shared<Mixer>().level(mixerGroups::voices), 6.08f, 0.01f);
    for (const auto& [slider, shown] : {std::pair{"Volume value", "100%"},
                                        {"Voice volume value", "130%"},
                                        {"Look sensitivity value", "80%"},
                                        {"Resolution value", "50%"}})
        EXPECT_EQ(phone.text(slider), shown) << slider;
}

TEST(Settings, AFirstLaunchMakesANameAndAnIdAndTakesTheDevicesLanguage) {
    Crew crew(0);
    // This runs before the phone starts, as the name and id must be absent by then for the game to
    // make them.
    Phone& phone = crew.addPhone({.prepare = [](TestRuntime& fresh) {
        fresh.stored().remove("PlayerNickName");
        fresh.stored().remove("PlayerUnicId");
        fresh.handset.deviceLanguage = "German";
    }});
    EXPECT_THAT(phone.stored().text("PlayerNickName"), testing::MatchesRegex("Player#[0-9]{4}"));
    EXPECT_NE(phone.stored().integer("PlayerUnicId"), 0);
    // This is the menu's German word for quitting, and no language was picked by hand.
    EXPECT_TRUE(phone.shows("Beenden"));
}

TEST(Settings, ASlowGameSwitchesToThePerformanceModeByItself) {
    Crew crew(1);
    crew.wait(7);
    EXPECT_TRUE(crew[0].shows("FPS: 50"));
    EXPECT_TRUE(crew[0].shared<Graphics>().postProcessing);
    // 280 frames of 0.05 s make 14 s at 20 frames a second, well under the 50 shown above.
    for (int frame = 0; frame < 280; ++frame) crew[0].tick(0.05f);
    EXPECT_FALSE(crew[0].shared<Graphics>().postProcessing);
    // The key is spelled as the game stores it, and correcting it here would look up another
    // entry.
    EXPECT_EQ(crew[0].stored().integer("PerfomanceMode"), 1);
}

TEST(Layout, SurvivesARestartAndAnotherWindowSize) {
    TemporaryFolder profile;
    {
        // A fresh install keeps the layout as designed, to reset to, and has no layout of the player's yet.
        TemporaryFolder fresh;
        Crew crew(0);
        crew.addPhone({.profile = fresh.path()}).host();
        crew.wait(0.3f);
        EXPECT_TRUE(readFile(fresh.path() + "/filesDefaultUILayout"));
        EXPECT_FALSE(readFile(fresh.path() + "/filesCustomUILayout"));
    }
    Vec2 placed;
    {
        Crew crew(0);
        Phone& phone =
            crew.addPhone({.profile = profile.path()}).tap("OK").tap("Settings").tap("Edit controls");
        phone.fingers.drag("edited jump", {-500, 250}).drag("control size", {300, 0}).tap("Look on the left");
        // The place is kept as a share of the screen, so x = 320 on a width of 1280 becomes 0.25
        // and should be found at 600 on a width of 2400.
        placed = screenCenter(*findWidget(phone, "edited jump")) / phone.shared<Input>().screenSize;
        phone.picture("layout-editor").tap("Save");
    }
    const auto file = readFile(profile.path() + "/filesCustomUILayout");
    ASSERT_TRUE(file);
    // With the variable set, the saved file is also copied to that folder; the test itself does
    // not depend on it.
    if (const char* shots = std::getenv("SALVAGE_SHOTS"))
        writeFile(std::string(shots) + "/layout.nrbf", *file);

    Crew crew(0);
    Phone& phone = crew.addPhone({.profile = profile.path()}).host();
    // Cancelling after a reset must leave the saved layout in force, which the checks below would
    // show otherwise.
    phone.tap("pause").tap("Settings").tap("Edit controls").tap("Reset").tap("Cancel").tap("close");
    for (const Vec2& size : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        phone.shared<Input>().screenSize = size;
        crew.wait(0.3f);
        const Object& jump = *findWidget(phone, "jump");
        EXPECT_LT(distance(screenCenter(jump) / size, placed), 0.001f);
        EXPECT_FLOAT_EQ(jump.localScale().x, 1.8f);
        EXPECT_LT(screenCenter(*findWidget(phone, "look pad")).x, size.x / 2);
    }
}

TEST(Layout, AFileWithTooFewScalesOrWildNumbersIsUnreadable) {
    const ButtonPosition middle, wild{{0, NAN}};
    // One position with one scale has to decode, so the failures below come from their faults and
    // not from the encoding.
    EXPECT_TRUE(ControllUIData::decode(ControllUIData{{middle}, {1}}.encode()));
    // The faults are two positions with a single scale, a coordinate that is not a number, and an
    // infinite scale.
    for (const auto& faulty : {ControllUIData{{middle, middle}, {1}}, ControllUIData{{wild}, {1}},
                               ControllUIData{{middle}, {INFINITY}}})
        EXPECT_FALSE(ControllUIData::decode(faulty.encode()));
}

TEST(StartBlocker, LiftsSoonAloneLaterTogetherAndAtLastWithASilentClient) {
    // Each case gives the crew's size, the last phone's link delay and the seconds until the
    // blocker lifts. A delay of 30 s is longer than the whole wait of 20 s, so that client is not
    // heard in time and the host has to give up on it at 16.
    for (const auto& [size, delay, expected] :
         {std::tuple{1, 0.0f, 1.0f}, {2, 0.0f, 3.0f}, {2, 30.0f, 16.0f}}) {
        Crew crew(size);
        crew[size - 1].link.delay = delay;
        crew[0].use("lever");
        crew.waitUntil([&] { return crew[0].scenes().activeIndex() == scenes::kFirstMoon; }, 8, "the moon");
        // Time is counted from when the moon becomes the active scene, so the length of the
        // journey does not matter.
        const double start = crew[0].clock().now();
        crew.frame();
        crew.waitUntil([&] { return !crew[0].shows("Waiting for the crew"); }, 20, "the blocker to lift");
        EXPECT_NEAR(crew[0].clock().now() - start, expected, 0.1);
    }
}

} // namespace
