#pragma once

#include "game/common/event.h"

namespace game {

class ActionDropAllItems;

/// On the camera that shows the ship leaving. A player aboard never sees it; one outside is left behind.
class CutSceneCamera : public Component {
public:
    Ref<ActionDropAllItems> actionDropAllItems;
    /// The camera's post-processing.
    Ref<Component> layer;
    bool activateSpectatorCameraOnDisable = false;

private:
    void onEnable() override;
    void onDisable() override;

    Ref<Object> spectatorCamera;
};

/// Keeps the ship's doorway shut by a decoy except while this is enabled and the phone is in the game's
/// scene.
class DecoyDoorActivity : public Component {
    void onEnable() override { opening.run(openWhenReady()); }
    void onDisable() override;
    Routine openWhenReady();
    void showDecoy(bool shown);

    RoutineSlot opening{this};
};

} // namespace game
