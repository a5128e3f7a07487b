#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace game {
using namespace engine;

namespace layers {

/// Floors, walls and whatever else is solid. Something on it can be used when it carries an `Event`.
inline constexpr Layer kDefault = Layer::Default;
/// Trigger volumes, which must not block sight.
inline constexpr Layer kVolume = Layer::IgnoreCasts;
/// What can be looked at and used but does not stop a player: loose items, the grip of a ladder.
inline constexpr Layer kEvent{2};
/// Items in the local player's slots.
inline constexpr Layer kItems{3};
/// Loose items while the local player cannot pick any up.
inline constexpr Layer kNotActiveItems{4};
inline constexpr Layer kPlayer{5};
inline constexpr Layer kEnemy{6};
/// The parts of the local player's figure that their own camera does not see.
inline constexpr Layer kOwnBody{7};
/// All that is drawn while the terminal's screen is open.
inline constexpr Layer kTerminal{8};

inline constexpr LayerMask kSolid{kDefault};

std::optional<Layer> byName(std::string_view name);

/// Tells the physics what meets what.
void setUpMatrix(Runtime& runtime);

} // namespace layers

/// Keeps its object, and all below it, out of `changeLayerRecursively`.
class donotChangeLayerTag : public Component {};

void changeLayerRecursively(Object& top, Layer layer);

} // namespace game
