#pragma once

#include "engine/net/network.h"

namespace game {
using namespace engine;

/// The `T` of this phone's own player object, active or not; null when there is none. Safer than a scene
/// search for whatever other players' copies carry too.
template <class T>
T* ofLocalPlayer(Runtime& runtime) {
    const Identity* player = runtime.shared<Network>().localPlayer();
    return player ? player->object().getInChildren<T>(Inactive::Include) : nullptr;
}

} // namespace game
