/*
 * Edits one line of text while its field has the keyboard. Text is held as UTF-32, with `caret_`
 * as an index from 0 to its length, so each step or deletion concerns one code point. `focus` and
 * `blur` pass on the single `focused` reference in `Pointers`, `onFrame` applies the frame's
 * typing, and `refresh` copies the state to the labels.
 */
#include "engine/ui/text_input.h"

#include "engine/scene/handset.h"
#include "engine/text/utf8.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;

} // namespace

TextInput::TextInput() {
    click.connect(*this, &TextInput::placeCaret);
}

std::string TextInput::text() const {
    return encodeUtf8(characters_);
}

void TextInput::setText(std::string_view text) {
    const std::u32string before = std::exchange(characters_, {});
    caret_ = 0;
    insert(text);
    refresh();
    // Compared only now, because `insert` may have dropped characters and left the same text as
    // before.
    if (characters_ != before) changed(this->text());
}

bool TextInput::isFocused() const {
    return shared<Pointers>().focused.get() == this;
}

void TextInput::focus() {
    if (!isLive() || isFocused()) return;
    Ref<TextInput>& focused = shared<Pointers>().focused;
    if (focused) focused->blur();
    focused = this;
    // Set at once, as `Pointers` updates it only at the end of the frame.
    shared<Input>().isTyping = true;
    focusFrame_ = runtime().clock().frame;
    lastEditTime_ = runtime().clock().realTime;
    caret_ = characters_.size();
    refresh();
}

void TextInput::blur() {
    if (!isFocused()) return;
    // Cleared before `refresh`, which then removes the caret, and before the signal, so that a
    // handler calling `blur` again changes nothing.
    shared<Pointers>().focused = nullptr;
    refresh();
    editingEnded(text());
}

void TextInput::placeCaret(const PointerEvent& event) {
    // The tap that opens the field leaves the caret at the end; only later taps place it.
    if (!isFocused()) return focus();
    const auto point = display ? display->object().require<Rect>().fromScreen(event.position) : std::nullopt;
    if (point) caret_ = std::min(display->characterAt(*point), characters_.size());
}

void TextInput::onFrame() {
    // The key that opened the field is not typed into it.
    if (!isFocused() || runtime().clock().frame == focusFrame_) return;
    const Input& input = shared<Input>();
    const std::u32string before = characters_;
    insert(input.typedText);
    for (const Key key : input.strokes) edit(key);
    // Restarts the blinking, so the caret stays lit during typing.
    if (!input.typedText.empty() || !input.strokes.empty()) lastEditTime_ = runtime().clock().realTime;
    refresh();
    if (characters_ != before) changed(text());

    // Escape wins if both keys come in one frame, and then nothing is submitted.
    if (input.wasPressed(Key::Escape)) {
        blur();
    } else if (input.wasPressed(Key::Enter)) {
        blur();
        submitted(text());
    }
}

void TextInput::insert(std::string_view typed) {
    // Control characters below the space, such as tabs and line breaks, are dropped, also from
    // pasted text.
    for (const char32_t character : decodeUtf8(typed))
        if (character >= ' ' && characters_.size() < limit) characters_.insert(caret_++, 1, character);
}

void TextInput::edit(Key key) {
    switch (key) {
    case Key::Backspace:
        if (caret_ > 0) characters_.erase(--caret_, 1);
        break;
    // With the caret at the end this is valid and erases nothing.
    case Key::Delete: characters_.erase(caret_, 1); break;
    case Key::Left: caret_ -= caret_ > 0; break;
    case Key::Right: caret_ += caret_ < characters_.size(); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = characters_.size(); break;
    case Key::V:
        if (Handset* handset = runtime().device<Handset>(); handset && shared<Input>().isDown(Key::Control))
            insert(handset->clipboard());
        break;
    default: break;
    }
}

void TextInput::refresh() {
    if (placeholder) placeholder->setEnabled(characters_.empty());
    if (!display) return;
    display->text = text();
    display->caret = isFocused() ? std::optional(caret_) : std::nullopt;
    // Lit for half a second after an edit, then dark for as long. The dark caret is kept but
    // clear, so a line scrolled to it does not jump.
    const bool isLit = std::fmod(runtime().clock().realTime - lastEditTime_, kBlinkPeriod) < kBlinkPeriod / 2;
    display->caretColor = isLit ? display->color : kClear;
}

} // namespace engine
