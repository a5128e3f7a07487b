#pragma once

#include "content/kit/builder.h"

/// What makes players a crew: talking, the list of names, dying and coming back.
namespace content {

struct Destination;
struct PlayerParts;

void addChat(PlayerParts& player);
/// Death, the spectator's camera and screen, and which voices the living and the dead hear.
void addAfterlife(PlayerParts& player);
/// After `addAfterlife`.
void addPlayerList(PlayerParts& player);

/// Brings the ship home when the whole crew is dead.
void addAutopilot(Destination& place);
/// Revives this phone's player on arrival in the scene.
void addRevival(Builder scene);

namespace templates {
extern const Template body;
}

} // namespace content
