#pragma once

#include "game/common/interface_actions.h"

namespace game {

/// Shows which one of a set of buttons is chosen, by swapping its two colours.
class ButtonHighlight : public UI {
public:
    Ref<Object> _firstButtonToSelect;
    Color _selected;
    Color _diselected;

    void SelectButton(Ref<Object> button);

private:
    void onStart() override;

    Ref<Object> _lastSelectedButton;
};

} // namespace game
