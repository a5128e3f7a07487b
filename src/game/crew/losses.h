#pragma once

#include "engine/core/signal.h"

namespace game {

/// One for each phone (`shared`), for whatever a player may leave in use.
struct CrewLosses {
    /// On the phone of a player who has died, and on the host when a connection has ended.
    engine::Signal<> OnPlayerLost;
};

} // namespace game
