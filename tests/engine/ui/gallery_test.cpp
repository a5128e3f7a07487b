/*
 * Builds one screen with nearly every kind of widget, text in many scripts and the icons, then
 * takes pictures of it in several states. The helpers fill a dialog, a scrolling list and the free
 * space beside them, and the test combines them on a single canvas. Besides the pictures it checks
 * that the whole canvas is one draw and that a button shows the theme's colour. Later steps build
 * on earlier ones, since the same canvas is finally moved into the world.
 */
#include "content/kit/widgets.h"
#include "game/common/localization.h"
#include "game/player/touch_controls.h"
#include "rig/fingers.h"
#include "rig/pictures.h"

namespace {
using namespace rig;
using namespace content;
using namespace content::widgets;

void addControls(Object& body) {
    button(body, "Host a game", row(0), Emphasis::Primary);
    button(body, "Join", at(align::topLeft, {0, -72}, {140, 60}));
    button(body, "Kick", at(align::top, {0, -72}, {140, 60}), Emphasis::Danger);
    button(body, "Locked", at(align::topRight, {0, -72}, {140, 60})).interactable = false;
    toggle(body, "Voice chat", at(align::topLeft, {0, -144}, {220, 60})).show(true);
    toggle(body, "Private", at(align::topRight, {0, -144}, {220, 60}));
    slider(body, "volume", row(204)).show(0.6f);
    bar(body, "battery", row(272, 18), theme::good).show(0.7f);
    textInput(body, "nickname", row(306), "Your name");
    // Longer than its field, so the picture shows what becomes of text that does not fit.
    textInput(body, "chat", row(378)).setText("A line that is much longer than the field it is typed in");
    // The component works on the dropdown handed to it here, which the test later opens by the
    // name "languages".
    body.add<game::LanguageSelectDropdown>().dropdown = dropdown(body, "languages", row(450));
}

// The samples cover right-to-left text with Latin letters and digits inside it, scripts written
// without spaces between words, invalid bytes, and tags within plain text.
void addScripts(Object& list) {
    for (const char* sample :
         {"The server is not responding. Check the connection, then try again in a little while.",
          "الخادم لا يستجيب. تحقق من اتصال Wi-Fi ثم حاول مرة أخرى بعد 15 ثانية من فضلك وشكرا لك.",
          "सर्वर जवाब नहीं दे रहा है। कृपया फिर से कोशिश करें।", "সার্ভার সাড়া দিচ্ছে না।",
          "เซิร์ฟเวอร์ไม่ตอบสนองโปรดตรวจสอบการเชื่อมต่อแล้วลองใหม่อีกครั้งในภายหลัง",
          "サーバーが応答していません。接続を確認してから、もう一度お試しください。",
          "bad \xFF\xC0 <b>bytes</b>"})
        text(list, "sample", row(0), sample, {.size = 22, .color = theme::paper, .alignment = align::left});
}

void addIcons(Object& screen) {
    using namespace icons;
    int count = 0;
    for (const Texture icon :
         {run,        jump,  crouch,       hand,       drop,          scan,         activate,
          turnAround, chat,  emote,        microphone, microphoneOff, icons::pause, players,
          gear,       globe, icons::close, check,      arrowLeft,     arrowUp}) {
        // Seven icons go in a row, 84 apart, with rows 88 apart. Icon 9 lands in column 2 of row
        // 1, at x = 560 + 168 = 728 and y = -436 - 88 = -524.
        iconButton(screen, "icon",
                   at(align::topLeft, Vec2(560 + count % 7 * 84, -436 - count / 7 * 88), {76, 76}), icon);
        ++count;
    }
    joystick(screen, "move", at(align::topRight, {-20, -30}, {180, 180}));
    Image& progress = image(screen, "progress", at(align::right, {-60, 60}, {100, 100}), thickRing);
    progress.fill = Image::Fill::Clockwise;
    // A partial fill makes both the start and the direction of the ring visible.
    progress.fillAmount = 0.7f;
}

TEST(WidgetGallery, IsOneDrawInTheThemesColours) {
    TestRuntime runtime;
    Camera& camera = runtime.makeWith<Camera>();
    camera.isMain = true;
    camera.clear = Camera::Clear::Color;
    camera.clearColor = rgb(0x46525E);
    Canvas& canvas = overlay(runtime.world().create("gallery"), "canvas");
    Object& screen = canvas.object();
    // The dialog is placed within a group on the left 740 units of the screen, which leaves room
    // for the icons beside it.
    addControls(
        dialog(group(screen, "left", stretch(0, 0, 740, 0)).object(), "dialog", "Settings", {500, 660}).body);
    Object& sheet = panel(screen, "scripts", at(align::topLeft, {560, -30}, {490, 390})).object();
    addScripts(scrollView(sheet, "list", stretch(16)).content->object());
    addIcons(screen);
    runtime.frames();

    Fingers fingers(runtime);
    // Tapping puts the field into typing, so the first picture shows it that way.
    fingers.tap("chat");
    picture(runtime, "widgets");
    // Text, icons and panels must all share one batch; a widget that needs its own texture or
    // state would add another.
    EXPECT_EQ(canvas.batches().size(), 1u);
    // The sample is taken 180 pixels to the side of the button's center, to read its fill and not
    // its label.
    const Vec2 onPrimary = screenCenter(*findWidget(runtime, "Host a game")) + Vec2(180, 0);
    const Color drawn = capture(runtime).at(int(onPrimary.x), int(onPrimary.y));
    EXPECT_THAT(Vec3(drawn.r, drawn.g, drawn.b),
                IsNear({theme::amber.r, theme::amber.g, theme::amber.b}, 0.02f));

    fingers.tap("languages");
    picture(runtime, "languages");
    fingers.strike(Key::Escape);
    // The same canvas changes from an overlay to an object in the world, so it now needs a pose
    // that brings it into the camera's view, slightly turned.
    canvas.mode = Canvas::Mode::World;
    screen.setPose({{0, 0.1f, 1.1f}, euler(0, 25, 0)});
    WorldText& sign = runtime.makeWith<WorldText>();
    sign.text = "Quota '130";
    sign.typeface = Typeface::Mono;
    sign.object().setPosition({0, -1, 2});
    picture(runtime, "widgets-in-the-world");
}

} // namespace
