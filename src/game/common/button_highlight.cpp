/*
 * Shows which button was selected last by swapping two colours between its background and its text
 * and icon.
 */
#include "game/common/button_highlight.h"

namespace game {
namespace {

void paint(Object& button, Color background, Color foreground) {
    if (auto* image = button.get<Image>()) image->color = background;
    if (auto* text = button.getInChildren<Text>()) text->color = foreground;
    // The icon is looked for under the second child only.
    if (button.children().size() < 2) return;
    if (auto* icon = button.children()[1]->getInChildren<Image>()) icon->color = foreground;
}

} // namespace

void ButtonHighlight::SelectButton(Ref<Object> button) {
    // Without this, selecting the same button again would paint it as selected and then straight
    // back.
    if (button == _lastSelectedButton) return;
    paint(*button, _selected, _diselected);
    if (_lastSelectedButton) paint(*_lastSelectedButton, _diselected, _selected);
    _lastSelectedButton = button;
}

void ButtonHighlight::onStart() {
    if (_firstButtonToSelect) SelectButton(_firstButtonToSelect);
}

} // namespace game
