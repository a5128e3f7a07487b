/*
 * Adds a shelf of save slots to the menu's home screen, with one button that clears a slot after
 * asking. addSlot builds a card that is itself a button and gives its FilePopUp the texts to fill
 * in and the events that change its look. addSaveSlots lines up the cards, gives them all the same
 * clear button and connects the answer in the pop-up to the first card.
 */
#include "content/economy/economy.h"
#include "content/kit/wires.h"
#include "content/screens/menu.h"
#include "content/screens/pop_up.h"
#include "game/economy/slot_widget.h"

namespace content {
namespace {
using namespace widgets;

constexpr int kSlots = 3;
constexpr Vec2 kCard{214, 150};
// Three cards with two gaps between them: 3 * 214 = 642 plus twice the gap. It follows kSlots, so
// the shelf widens with the number of cards.
constexpr float kWidth = kSlots * kCard.x + (kSlots - 1) * theme::gap, kHeader = 56;

// Adds one captioned line and returns the text for its number. The caption leaves 64 free on the
// right, exactly the width of the number's box.
Text& addFact(Object& details, const std::string& key, float fromTop) {
    Object& line = group(details, "fact", row(fromTop, 28, 16)).object();
    label(line, key, stretch(0, 0, 64, 0),
          {.size = theme::smallText, .color = theme::paper, .alignment = align::left});
    return text(line, "number", at(align::right, {}, {64, 28}), {},
                {.size = theme::smallText + 2, .alignment = align::right, .typeface = Typeface::Bold});
}

FilePopUp& addSlot(Builder shelf, int index) {
    // Cards run from the left, each one card width and one gap further on; index 0 starts at the
    // shelf's edge.
    const Place place = at(align::bottomLeft, {(kCard.x + theme::gap) * float(index), 0}, kCard);
    Button& tap = button(shelf, "", place);
    // The card is built on the button's own object, so a tap anywhere on it selects the slot.
    const Builder card = shelf.on(tap.object());
    // Players see slots counted from 1, while fileIndex below keeps the count from 0: index 0 is
    // shown as slot 1.
    card->name = fmt::format("save slot {}", index + 1);
    text(card, "slot number", at(align::topLeft, {16, -6}, {40, 46}), std::to_string(index + 1),
         {.size = theme::headingText, .alignment = align::left, .typeface = Typeface::Bold});
    Object& mark = group(card, "selected").object();
    image(mark, "frame", stretch(), theme::plateOutline, theme::good).border = theme::plateBorder;
    image(mark, "tick", at(align::topRight, {-14, -12}, Vec2(34)), icons::check, theme::good);
    mark.setActive(false);
    Object& empty =
        label(card, "Empty", stretch(theme::gap, 0, theme::gap, 24), {.color = theme::dimAmber}).object();
    empty.setActive(false);

    // The details start visible, whereas the tick mark and the word Empty start hidden. A new card
    // therefore looks like a filled, unselected slot until one of the events below is called.
    Object& details = group(card, "details").object();
    auto& slot = card.add<FilePopUp>();
    slot.fileIndex = FilesIndexs(index);
    // Lines are 28 high, so the three facts fill 52 to 80, 80 to 108 and 112 to 140 of the card's
    // 150.
    slot.quota = addFact(details, "Quota", 52);
    slot.deadline = addFact(details, "Days left", 80);
    slot.date = text(details, "date", row(112, 28, 16), {},
                     {.size = theme::smallText, .color = theme::dimAmber, .alignment = align::left});
    slot.select = card.event(show(mark));
    slot.deselect = card.event(hide(mark));
    slot.fileIsEmpty = card.event(hide(details), show(empty));
    tap.clicked.connect(slot, &FilePopUp::SelectFile);
    return slot;
}

} // namespace

void addSaveSlots(MenuParts& menu) {
    // The height is made of the cards at the bottom (150), a space of 8 and the header (56), so
    // the caption and the clear button sit above the cards without touching them.
    const Builder shelf = menu.scene.on(
        group(menu.home, "save slots", at(align::bottomRight, {-24, 56}, {kWidth, kCard.y + kHeader + 8}))
            .object());
    label(shelf, "Saved game to host", at(align::topLeft, {4, 0}, {440, kHeader}),
          {.color = theme::paper, .alignment = align::left, .shadow = true});
    Button& clear =
        button(shelf, "Clear slot", at(align::topRight, {}, {kCard.x, kHeader}), Emphasis::Danger);
    // The first card is kept by reference because the answer to the question is connected to it
    // below.
    FilePopUp& first = addSlot(shelf, 0);
    first.clearButton = clear;
    for (int index = 1; index < kSlots; ++index) addSlot(shelf, index).clearButton = clear;

    const Notice question = addNotice(menu.popUps, "clear question", "Clear this slot?",
                                      "The saved game in it will be lost for good.");
    // Connected to one card only, so a press calls ClearSelectedFile once and not once for each
    // card.
    question.addAnswer("Delete", 0, 2).clicked.connect(first, &FilePopUp::ClearSelectedFile);
    question.addAnswer("Cancel", 1, 2);
    // The clear button does no more than open the question; the slot is cleared by the Delete
    // answer.
    clear.clicked.connect([&root = question.dialog.root] { root.setActive(true); });
}

} // namespace content
