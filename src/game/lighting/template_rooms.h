#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

/// Once the facility stands, binds each room's zone to its template room, and lights the doors and the loot.
class IndoorTargetRoomsSetter : public Component {
public:
    /// The frames of the template rooms, by `RoomIndex`.
    std::vector<Ref<Object>> RoomsTargets;
    float freshRate = 0.1f;

private:
    void onStart() override { run(bindRooms()); }
    Routine bindRooms();
};

/// Keeps another scene loaded beside its own.
class AdditiveSceneLoader : public Component {
public:
    std::string sceneName;

    void LoadSceneAsync();
    void UnloadSceneAsync() { runtime().scenes().unloadAdditive(sceneName); }
    bool IsSceneLoaded(std::string_view name) const { return runtime().scenes().isLoaded(name); }

private:
    void onStart() override { run(loadInNextFrame()); }
    void onDestroy() override { UnloadSceneAsync(); }
    Routine loadInNextFrame();
};

/// Gives a room whose light has gone off its dark lightmap, and a black zone in place of its indoor one.
void darkenRoom(Object& room);

} // namespace game
