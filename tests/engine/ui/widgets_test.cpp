/*
 * Works widgets through simulated fingers, keys and window sizes, then checks their values, their
 * clicks and what is drawn. The fixture puts a canvas over a fresh runtime, and its buttons share
 * one click counter. Fingers either find a widget by name or press a bare window point, and the
 * second way tests what really lies under that point. Layout is checked through screen centers,
 * and clipping and batching through the vertices the canvas hands out.
 */
#include "content/kit/widgets.h"
#include "rig/fingers.h"

namespace {
using namespace rig;
using namespace content::widgets;

// The order of the members matters: each one from the fingers to the screen is built from a member
// declared above it.
struct Widgets : testing::Test {
    TestRuntime runtime;
    Fingers fingers{runtime};
    Input& input = runtime.shared<Input>();
    Canvas& canvas = overlay(runtime.world().create("screens"), "canvas");
    Object& screen = canvas.object();
    int clicks = 0;

    Button& countingButton(Object& parent, const std::string& key, const Place& place) {
        Button& made = button(parent, key, place);
        made.clicked.connect([this] { ++clicks; });
        return made;
    }

    // Measures the vertices that are really drawn, so clipped or shrunk content counts at its
    // visible size, not its layout size.
    Bounds drawnBounds() {
        Bounds bounds;
        for (const FlatBatch& batch : canvas.batches())
            for (const FlatVertex& vertex : batch.vertices) bounds.include(vertex.position);
        return bounds;
    }
};

constexpr Place kMiddle = at(align::center, {}, {200, 60});

TEST_F(Widgets, KeepToTheirAnchorsInAnyWindow) {
    const Object& corner = group(screen, "corner", at(align::topRight, {-20, -20}, {200, 60})).object();
    // The canvas scales by the smaller of width / 1280 and height / 720. At 3000 x 1440 that is 2,
    // so the center lies 2 * (20 + 100) = 240 from the right edge, at 2760, and 2 * (20 + 30) =
    // 100 below the top, at 1340.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1280, 720}, {1160, 670}}, {{3000, 1440}, {2760, 1340}}, {{640, 900}, {580, 875}}};
    for (const auto& [window, center] : cases) {
        input.screenSize = window;
        EXPECT_THAT(Vec3(screenCenter(corner), 0), IsNear(Vec3(center, 0)));
    }
}

TEST_F(Widgets, ARectFindsAWindowPixelInsideATurnedAndScaledParent) {
    input.screenSize = {1920, 1200};
    Object& parent = group(screen, "parent", at(align::topLeft, {300, -100}, {200, 60})).object();
    parent.setLocalRotation(euler(0, 0, 30));
    parent.setLocalScale({2, 0.5f, 1});
    Rect& mark = group(parent, "mark", kMiddle);
    // To land on the pixel, this has to undo the canvas scale as well as the parent's turn and its
    // uneven scale.
    mark.moveToScreen({700, 500});
    EXPECT_THAT(Vec3(screenCenter(mark.object()), 0), IsNear({700, 500, 0}, 0.01f));
}

TEST_F(Widgets, AButtonClicksOnlyWhenReachedAndReleasedOnIt) {
    const Vec2 point = screenCenter(countingButton(screen, "Go", kMiddle).object());
    // The drag lets go 300 away from a button that reaches only 100 to each side, so just the tap
    // counts.
    fingers.tap("Go").drag("Go", {300, 0});
    EXPECT_EQ(clicks, 1);

    // The pop-up canvas lies above the button and takes the press, until its group stops blocking
    // pointers.
    auto& cover =
        dialog(overlay(screen, "pop-up", 1).object(), "cover", "Wait", {400, 300}).root.add<CanvasGroup>();
    fingers.press(point).lift();
    EXPECT_EQ(clicks, 1);
    cover.blocksPointers = false;
    fingers.press(point).lift();
    EXPECT_EQ(clicks, 2);
    // A group on the canvas root also governs the buttons below it.
    screen.add<CanvasGroup>().interactable = false;
    fingers.press(point).lift();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AButtonThatIsHiddenWhilePressedIsReleasedOnce) {
    Button& go = countingButton(screen, "Go", kMiddle);
    int releases = 0;
    go.up.connect([&](const PointerEvent&) { ++releases; });
    fingers.press("Go");
    go.object().setActive(false);
    runtime.frames();
    // Hiding the button already ended the press, so lifting the finger later must bring neither a
    // second release nor a click.
    EXPECT_EQ(releases, 1);
    go.object().setActive(true);
    fingers.lift();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AScreenInTheWorldIsTouchedThroughItsCamera) {
    Canvas& monitor = worldScreen(runtime.world().create("desk"), "monitor", {1.6f, 0.9f});
    monitor.object().setPose({{0.3f, 0, 2}, euler(0, 30, 0)});
    countingButton(monitor.object(), "Go", at(align::topLeft, {}, {200, 60}));
    Camera& camera = runtime.makeWith<Camera>();
    // The screen is 1.6 by 0.9 with its middle at zero, so this point is 0.1 from the left edge
    // and 0.03 below the top, within the button in that corner.
    const Vec2 point = camera.toScreen(monitor.object().toWorld({-0.7f, 0.42f, 0})).value();
    fingers.press(point).lift();
    EXPECT_EQ(clicks, 0);
    // Until it is given a camera, a screen in the world cannot turn a window point into a place on
    // itself.
    monitor.camera = camera;
    fingers.press(point).lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListScrollsFromItsButtonsAndClipsThem) {
    ScrollView& list = scrollView(screen, "list", at(align::center, {}, {300, 220}));
    for (int i = 0; i < 10; ++i) countingButton(list.content->object(), std::to_string(i), row(0));
    runtime.frames();
    // The press starts on a button, but the slide turns it into scrolling, so lifting the finger
    // must not click.
    fingers.press("1").slide({0, 50});
    EXPECT_FLOAT_EQ(list.offset(), 50);
    fingers.lift();
    EXPECT_EQ(clicks, 0);

    input.wheel = -100;
    runtime.frames();
    // The wheel asks for more than is left, and the offset stops where the last row meets the
    // bottom of the 220 high list.
    EXPECT_FLOAT_EQ(list.offset(), list.content->extent().y - 220);
    EXPECT_NEAR(drawnBounds().size().y, 220, 0.01);
    EXPECT_EQ(canvas.batches().size(), 1u);
    // Row 6 is now clipped away, so a press at its center must miss it. A tap by name still gets
    // through to row 0, although the list stands at its end.
    fingers.press(screenCenter(*findWidget(runtime, "6"))).lift();
    EXPECT_EQ(clicks, 0);
    fingers.tap("0");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsLimits) {
    Slider& volume = slider(screen, "volume", kMiddle, 10, 20);
    fingers.press("volume");
    // Pressing the middle gives the middle of 10 to 20; sliding far past the end stays at 20.
    EXPECT_FLOAT_EQ(volume.value(), 15);
    fingers.slide({500, 200});
    EXPECT_FLOAT_EQ(volume.value(), 20);
}

TEST_F(Widgets, AFieldEditsWholeCharactersAndKeepsKeysFromControls) {
    TextInput& field = textInput(screen, "chat", kMiddle);
    field.limit = 4;
    std::string sent;
    field.submitted.connect([&](const std::string& line) { sent = line; });
    Button& open = countingButton(screen, "Chat", row(0));
    // The first Enter clicks the button and thereby opens the field. The second one submits the
    // line and must not reach this binding, so the count stays at 1.
    open.object().add<KeyBinding>(Key::Enter);
    open.clicked.connect(field, &TextInput::focus);

    // The limit of 4 leaves "aé中b". Left and Backspace remove the third character as a whole, and
    // of the next input only the letter goes in, since the newline is dropped: "aéяb".
    fingers.strike(Key::Enter)
        .type("aé中bcd")
        .strike(Key::Left)
        .strike(Key::Backspace)
        .type("\nя")
        .strike(Key::Enter);
    EXPECT_EQ(sent, "aéяb");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input.isTyping);

    fingers.tap("chat");
    EXPECT_TRUE(input.isTyping);
    // A field that disappears while in use has to give up typing, or the input would go on
    // reporting it.
    field.object().destroy();
    runtime.frames();
    EXPECT_FALSE(input.isTyping);
}

TEST_F(Widgets, ACanvasIsOneDrawAgainAfterTheAtlasFillsUp) {
    Text& shown = text(screen, "text", stretch(), "The quick brown fox jumps over the lazy dog");
    text(screen, "steady", kMiddle, "Steady");
    const SharedTexture firstPage = canvas.batches().front().liveTexture;
    // Each larger size needs new glyphs, until the atlas moves on to another texture; the limit of
    // 72 ends the loop if it never does. The steady text has not changed, yet it must move along,
    // or there would be two batches.
    for (; shown.size < 72 && canvas.batches().back().liveTexture == firstPage; ++shown.size)
        runtime.frames();
    ASSERT_EQ(canvas.batches().size(), 1u);
    EXPECT_NE(canvas.batches().front().liveTexture, firstPage);
}

TEST_F(Widgets, LongTextStaysInItsBox) {
    Text& shown = text(screen, "text", kMiddle);
    for (const char* content : {"Verbindungswiederherstellungsversuchsabbruch",
                                "Several words that need more than two lines at their full size",
                                "サーバーが応答していません。もう一度お試しください。"}) {
        shown.text = content;
        const Vec3 size = drawnBounds().size();
        // The box is 200 by 60, with a little slack for glyph edges. The lower bound makes sure
        // the text was not shrunk far more than needed.
        EXPECT_THAT(size.x, testing::AllOf(testing::Gt(120), testing::Le(204))) << content;
        EXPECT_LE(size.y, 62) << content;
    }
}

} // namespace
