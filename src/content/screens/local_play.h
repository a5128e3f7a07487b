#pragma once

#include "content/screens/menu.h"

namespace content {

/// The page that hosts and joins games on the local network, and its button.
void addLocalPlay(MenuParts& menu);

} // namespace content
