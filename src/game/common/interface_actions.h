#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/event.h"

namespace game {

class ActionRunButtonOnClick : public PlainAction {
public:
    Ref<Button> button;

    void StartAction() override;
};

/// Releases a HUD control as if the finger had lifted.
class ActionTriggerPointerEvents : public PlainAction {
public:
    Ref<Object> target;
    bool OnPointerUP = false;
    bool OnPointerEndDrag = false;
    bool OnPointerExit = false;

    void StartAction() override;
};

class ActionSetColorsToUIElements : public PlainAction {
public:
    Color targetColor;
    std::vector<Ref<Text>> legacyTexts;
    std::vector<Ref<Image>> Images;
    std::vector<Ref<WorldText>> meshTexts;

    void StartAction() override;
};

/// The base of the menu, the settings panel and the terminal: what their buttons are bound to.
class UI : public Component {
public:
    void PlayAudioClip(Ref<SoundSource> source) { source->play(); }
    void GameObjectON(Ref<Object> target) { target->setActive(true); }
    void GameObjectOff(Ref<Object> target) { target->setActive(false); }
};

/// A pop-up about the connection. It outlives the scene, which usually ends with the connection.
class DisconnectPopUpTag : public Component {
public:
    Ref<Text> message;
    Ref<Text> title;

private:
    void onCreate() override { object().keepAcrossLoads(); }
};

/// Shows both texts as they stand, in a copy of a template that carries a `DisconnectPopUpTag`.
void showPopUp(Runtime& runtime, Template popUp, std::string title, std::string message);

} // namespace game
