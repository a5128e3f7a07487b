#pragma once

#include "game/common/button_highlight.h"

namespace game {

class SelectButtonEffect : public ButtonHighlight {};
class SelectEffect : public ButtonHighlight {};

class MainMenu : public ButtonHighlight {
public:
    void OpenLink(const std::string& link);
    void Quit() { runtime().quit(); }
};

class VersionText : public Component {
public:
    Ref<Text> versionText;

private:
    void onEnable() override { versionText->text = "v" + runtime().version() + " beta"; }
};

class RateUsPopUp : public Component {
public:
    Ref<Object> popUp;
    int timesLoadToShowPopUp = 5;

    /// Starts the count again; after any other answer the pop-up never returns.
    void ShowLater();

private:
    void onStart() override;
};

/// Raises `showPopUp` on the first launch; on later ones its object goes away.
class FirstTimeLoadUI : public Component {
public:
    Signal<> showPopUp;
    std::string firstTimePlayerPref = "da61sdf56dasfdres54grag345";

private:
    void onStart() override;
};

} // namespace game
