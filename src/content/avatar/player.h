#pragma once

#include "content/avatar/figure.h"
#include "content/avatar/hud.h"

namespace engine {
class Animator;
}
namespace game {
class PlayerHealth;
}

namespace content {

/// The player template as the features that add to it see it.
struct PlayerParts {
    /// Carries the identity and the anchors, and rides on the map.
    Builder root;
    /// The character controller, 2 m tall around its origin. Switched off while its player is dead.
    Builder body;
    /// Below the body, at eye height; pitched by the look on every copy.
    Builder head;
    /// Below the head. Other players' copies destroy it.
    Builder camera;
    /// Below the root, for the HUD and health. Other players' copies destroy it before it ever runs.
    Builder localOnly;

    Figure figure;
    Animator& animator;
    PlayerHealth& health;
    /// Run as the object starts: on its owner's phone, and on every other.
    Event& onLocalCopy;
    Event& onOtherCopies;
    Hud hud;
};

void buildPlayer(Builder& root);

namespace templates {
inline constexpr Template player = templateOf<buildPlayer>("player");
}

} // namespace content
