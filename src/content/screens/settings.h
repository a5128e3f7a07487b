#pragma once

#include "content/kit/builder.h"

namespace content {

struct MenuParts;
struct PlayerParts;

/// The settings page and its button.
void addSettings(MenuParts& menu);
/// The same behind the pause panel, and the player's own layout for the HUD. After all the HUD's controls.
void addSettings(PlayerParts& player);

void buildLayoutEditor(Builder& root);

} // namespace content
