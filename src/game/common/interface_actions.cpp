/*
 * Actions that work on interface elements: pressing a button by code, releasing a control,
 * recolouring texts and images, and showing a pop-up from a template.
 */
#include "game/common/interface_actions.h"

#include "engine/scene/input.h"

namespace game {

void ActionRunButtonOnClick::StartAction() {
    if (button) button->clicked();
}

void ActionTriggerPointerEvents::StartAction() {
    const auto* events = target ? target->get<PointerEvents>() : nullptr;
    if (!events) return;
    // Built as a mouse event at the current pointer position, since no real touch event is at hand
    // here.
    const PointerEvent event{Input::kMouseFinger, shared<Input>().pointerPosition};
    if (OnPointerUP) events->up(event);
    if (OnPointerEndDrag) events->endDrag(event);
    if (OnPointerExit) events->exit(event);
}

void ActionSetColorsToUIElements::StartAction() {
    // Generic, because the three lists hold different types that share just a `color`.
    const auto recolor = [this](const auto& elements) {
        for (const auto& element : elements)
            if (element) element->color = targetColor;
    };
    recolor(legacyTexts);
    recolor(Images);
    recolor(meshTexts);
}

void showPopUp(Runtime& runtime, Template popUp, std::string title, std::string message) {
    // The texts are set on the new copy, so the template keeps its own.
    const auto& texts = runtime.world().instantiate(popUp).require<DisconnectPopUpTag>();
    texts.title->text = std::move(title);
    texts.message->text = std::move(message);
}

} // namespace game
