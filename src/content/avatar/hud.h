#pragma once

#include "content/kit/builder.h"
#include "content/kit/widgets.h"
#include "engine/scene/input.h"

namespace content {

struct PlayerParts;

/// The local player's screen, in layers from the back to the front. Other players' copies destroy it, so
/// nothing networked may live on it.
///
/// The corners are taken like this: stick bottom left; run, jump and crouch bottom right; stamina top left;
/// the buttons of `addMenuButton` top right.
struct Hud {
    /// The canvas.
    Ref<Object> root;
    /// Takes the touches that nothing else does. Hidden at the terminal.
    Ref<Object> lookPad;
    /// What only a living player needs. Hidden at the terminal and while spectating.
    Ref<Object> controls;
    /// What a spectator needs too. Hidden at the terminal.
    Ref<Object> common;
    /// Over all those, which do not react while one of its panels is open.
    Ref<Object> panels;
    /// The pause panel's body; it has a free row at its top.
    Ref<Object> pauseBody;
    /// The player list's; it has a free row at its bottom.
    Ref<Object> playerListBody;

    /// The next round button of the row in the top right corner.
    Button& addMenuButton(const std::string& name, Texture icon, Key key);
    /// A closed panel that frees the mouse while it is open, and has a close button that Esc works too.
    widgets::Dialog addPanel(const std::string& name, const std::string& titleKey, Vec2 size) const;

    int menuButtons = 0;
};

/// The walking controls, the use buttons, stamina, the damage overlay and the pause panel.
void buildHud(PlayerParts& player);

} // namespace content
