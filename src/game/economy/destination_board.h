#pragma once

#include "engine/net/networked.h"
#include "game/common/constants.h"

namespace game {
using namespace engine;

/// On the ship: where the next launch goes.
class DisplayLocationDestination : public Networked {
public:
    /// A scene index. Only the host's value counts.
    int TargetPlanet = scenes::kFirstMoon;
};

} // namespace game
