#pragma once

#include "content/kit/builder.h"

namespace content {

struct MenuParts;
struct PlayerParts;

/// What online play keeps for the whole run: the configuration, the ads and the reconnect offer.
void addOnlineServices(Builder bootScene);
/// The page that hosts, lists and joins internet games, and its button.
void addOnlinePlay(MenuParts& menu);
/// The join code and privacy tabs, the stall overlay, the microphone button and the noise of talking.
/// After `addPlayerList`.
void addOnlineHud(PlayerParts& player);
/// Every game scene has one.
void addStartBlocker(Builder scene);

/// For the local player, on every phone.
Wire muffleVoice(bool muffled);

} // namespace content
