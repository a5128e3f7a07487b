#include "game/shell/menu.h"

#include "engine/scene/handset.h"
#include "game/common/constants.h"

#include <algorithm>
#include <climits>

namespace game {
namespace {

void paint(Object& button, Color background, Color foreground) {
    if (auto* image = button.get<Image>()) image->color = background;
    if (auto* text = button.getInChildren<Text>()) text->color = foreground;
    if (button.children().size() < 2) return;
    if (auto* icon = button.children()[1]->getInChildren<Image>()) icon->color = foreground;
}

} // namespace

void ButtonHighlight::SelectButton(Ref<Object> button) {
    if (button == _lastSelectedButton) return;
    paint(*button, _selected, _diselected);
    if (_lastSelectedButton) paint(*_lastSelectedButton, _diselected, _selected);
    _lastSelectedButton = button;
}

void ButtonHighlight::onStart() {
    if (_firstButtonToSelect) SelectButton(_firstButtonToSelect);
}

void MainMenu::OpenLink(const std::string& link) {
    runtime().device<Handset>()->openLink(link);
}

void RateUsPopUp::ShowLater() {
    stored().setInteger(Constants::TimesMenuOpenedPlayerPrefsKey, 0);
}

void RateUsPopUp::onStart() {
    const int loads = std::min(stored().integer(Constants::TimesMenuOpenedPlayerPrefsKey), INT_MAX - 1) + 1;
    if (loads == timesLoadToShowPopUp) popUp->setActive(true);
    stored().setInteger(Constants::TimesMenuOpenedPlayerPrefsKey, loads);
}

void FirstTimeLoadUI::onStart() {
    if (stored().integer(firstTimePlayerPref) != 0) return object().destroy();
    showPopUp();
    stored().setInteger(firstTimePlayerPref, 1);
}

} // namespace game
