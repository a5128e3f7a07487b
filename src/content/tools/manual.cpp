/*
 * Makes a small handbook and the pages that it shows on the screen. The two halves are built
 * apart: `build` makes the item, whose use turns the page, and `addManualPages` lays out the
 * sheets in the player's controls, marked with `ManualUITag`. The sheets come from the `kPages`
 * table and lie on top of one another with the first one active, so turning a page is a matter of
 * which sheet is active.
 */
#include "game/items/manual.h"

#include "content/avatar/player.h"
#include "content/items/item_builder.h"
#include "content/items/item_list.h"
#include "content/kit/synth.h"
#include "content/tools/tools.h"
#include "game/common/markers.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;
using namespace widgets;

struct Line {
    Texture icon;
    const char* words;
    /// What does the same on a keyboard.
    const char* keys = "";
};

struct Page {
    const char* title;
    // All four have to be filled in: a line left out would still be laid out, with null `words`.
    Line lines[4];
};

// The order here is the order of the sheets and of the page numbers. A new page needs no other
// change, since the loop and the total are taken from the table.
constexpr Page kPages[] = {
    {"The job",
     {{icons::globe, "Choose a moon at the terminal, then hold the lever."},
      {icons::hand, "Find the facility. Carry its salvage back to the ship."},
      {icons::arrowUp, "Be aboard by midnight. The ship does not wait."},
      {icons::check, "Sell at the company building. Meet the quota before the deadline."}}},
    {"Moving",
     {{icons::ring, "Walk with the stick. Drag the screen to look.", "WASD"},
      {icons::run, "Run while your breath lasts.", "Shift"},
      {icons::jump, "Jump over gaps and railings.", "Space"},
      {icons::crouch, "Crouch to move quietly.", "C"}}},
    {"Your hands",
     {{icons::hand, "Take or use what you look at. Some things need a long press.", "E"},
      {icons::activate, "Use the item in your hand. Tap a slot to change it.", "F, 1-4"},
      {icons::drop, "Drop it. A heavy load slows you down.", "G"},
      {icons::scan, "Scan for salvage and danger.", "Q"}}},
    {"Staying alive",
     {{icons::gear, "Buy tools at the terminal. Charge lamps on the ship."},
      {icons::microphoneOff, "Some creatures hunt by sound, others by sight."},
      {icons::chat, "Stay together and talk.", "T"},
      {icons::players, "If the whole crew dies, the salvage is lost."}}},
};

void addLine(Object& sheet, const Line& line, float fromTop) {
    constexpr float kHeight = 62, kKeysWidth = 96;
    Object& strip = group(sheet, "line", row(fromTop, kHeight, theme::padding)).object();
    image(strip, "sign", at(align::left, {}, Vec2(42)), line.icon);
    const bool hasKeys = *line.keys;
    // The words start at 58, past the sign of 42, and stop short of the key cap only when there is
    // one; otherwise they get the full width.
    label(strip, line.words, stretch(58, 0, hasKeys ? kKeysWidth + theme::gap : 0, 0),
          {.size = 22, .color = theme::paper, .alignment = align::left});
    // Leaves before the cap is made, so a line without keys does not show an empty frame.
    if (!hasKeys) return;
    Image& cap =
        image(strip, "key", at(align::right, {}, {kKeysWidth, 40}), theme::plateOutline, theme::dimAmber);
    cap.border = theme::plateBorder;
    text(cap.object(), "keys", stretch(4), line.keys, {.size = theme::smallText, .typeface = Typeface::Bold});
}

Look describe() {
    // A little luminous, so that it catches a newcomer's eye.
    constexpr Material kPaper{.tint = rgb(0xf0e6cc), .glow = 0.45f};
    Look look{.iconTurn = {-60, 15, 0}};
    look.add(box({0.24f, 0.012f, 0.32f}), painted(rgb(0x2f6b73)));
    // The paper's top is at 0.017, and the marks printed on it are 0.002 thick with their centres
    // at 0.018. They rest on the paper, so a thicker page needs them moved up.
    look.add(box({0.21f, 0.014f, 0.27f}).at({0, 0.01f, -0.012f}), kPaper);
    look.add(box({0.1f, 0.02f, 0.04f}).at({0, 0.02f, 0.135f}), steel);
    look.add(box({0.16f, 0.002f, 0.03f}).at({0, 0.018f, 0.08f}), safetyYellow);
    // Six lines of text from z 0.035 down to -0.105, which keeps them within the paper.
    look.add(box({0.16f, 0.002f, 0.008f}).at({0, 0.018f, 0.035f}).row(6, {0, 0, -0.028f}), darkSteel);
    return look;
}

Samples slap() {
    return (thud(0.08f, 210) + noise(0.07f).bandPass(1400).decay(0.05f)).level(0.35f);
}

Samples rustle() {
    return noise(0.22f, 4).bandPass({1800, 4200, 2400}).tremolo(31, 0.5f).fade(0.08f, 0.1f).level(0.25f);
}

void build(Builder& root) {
    Hold hold = inBothHands({0.125f, 0, -0.05f}, 0.33f);
    hold.turn = {-45, 0, 0};
    const ItemParts parts = buildItem<describe>(root, {.clatter = slap, .hold = hold});
    // The sound reaches just 6, a rustle for those standing close by.
    parts.item.ItemEvent =
        root.event(call(root.add<Manual>(), &Manual::turnPage), playSound(rustle, {.range = 6}));
}

} // namespace

void addManualPages(PlayerParts& player) {
    // The lines start at 66, 132, 198 and 264. The last, 62 high, ends at 326, which leaves room
    // for the hint at 336 in a book 380 high. A fifth line would not fit.
    constexpr float kFirstLine = 66, kStride = 66;
    Object& book = group(*player.hud.controls, "manual", at(align::top, {-30, -104}, {620, 380})).object();
    book.add<ManualUITag>();
    // The book as a whole starts hidden, apart from its pages: the first page is active inside it
    // and appears as soon as the book does.
    book.setActive(false);
    for (int number = 1; const Page& page : kPages) {
        // Not a panel, which would stop the finger that looks around.
        Image& sheet = image(book, "page", stretch(), theme::plate, theme::ink.withAlpha(0.92f));
        Object& paper = sheet.object();
        // One chain sets both borders: the outline gets the theme's value and the sheet gets the
        // same, so the frame and the fill keep matching corners.
        sheet.border = image(paper, "outline", stretch(), theme::plateOutline, theme::dimAmber).border =
            theme::plateBorder;
        label(paper, page.title, row(14, 46, 90), {.size = theme::headingText, .typeface = Typeface::Bold});
        text(paper, "page number", at(align::topRight, {-theme::padding, -22}, {60, 30}),
             fmt::format("{}/{}", number, std::size(kPages)), {.color = theme::dimAmber});
        // `i` goes up after its value is used, so the first line is at `kFirstLine` itself.
        for (int i = 0; const Line& line : page.lines)
            addLine(paper, line, kFirstLine + kStride * float(i++));
        label(paper, "Use the manual (F) to turn the page.", row(336, 30, theme::padding),
              {.size = theme::smallText, .color = theme::dimAmber});
        // Compares before it counts on, so only page 1 starts active. The step has to stay at the
        // end, after the page number is written.
        paper.setActive(number++ == 1);
    }
}

const Template templates::manual = templateOf<build>("Manual");

} // namespace content
