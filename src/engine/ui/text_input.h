#pragma once

#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of editable text. It takes the keyboard on a tap, and gives it back on Enter, on Escape and on
/// a touch anywhere else.
class TextInput : public PointerEvents {
public:
    TextInput();

    Signal<const std::string&> changed;
    /// Enter was pressed; raised after `editingEnded`.
    Signal<const std::string&> submitted;
    /// The keyboard was given back, in whichever way.
    Signal<const std::string&> editingEnded;

    /// In characters.
    std::size_t limit = 200;
    Ref<Text> display;
    /// Optional: shown while the field is empty.
    Ref<Text> placeholder;

    std::string text() const;
    /// Raises `changed` when the text is another than before.
    void setText(std::string_view text);

    bool isFocused() const;
    void focus();
    void blur();

private:
    void onFrame() override;
    void onDisable() override { blur(); }
    void placeCaret(const PointerEvent& event);
    void insert(std::string_view typed);
    void edit(Key key);
    void refresh();

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::uint64_t focusFrame_ = 0;
    double lastEditTime_ = 0;
};

} // namespace engine
