#pragma once

#include "game/common/event.h"

/// Components that only tag an object, so that other rules can find it by type.
namespace engine {
class Camera;
class PointerEvents;
} // namespace engine

namespace game {

/// The root of the current map, which moves at landing and take-off.
class mapTag : public Component {};
class MapBoarderTag : public Component {};
class SandWormSpawnAreaTag : public Component {};

class DungeonEntrenceTag : public Component {};
class DungeonFlorTag : public Component {};
/// Reserves space in the facility while it is generated.
class PlaceHolderTag : public Component {};
class DungeonDoorTag : public Component {
public:
    Ref<Event> OpenDoorEvent;
};

class MainShipTag : public Component {
public:
    /// Where a left hand holds on to the ship.
    Ref<Object> handleTarget;

private:
    /// Merges the ship's lightmaps into the scene; defined beside `PrefabLightmapData`.
    void onEnable() override;
};
class ShipDoorTag : public Component {};
class ShipDoorDecoyTag : public Component {};
class TakeOffEventTag : public Component {};
class PayCheckTextTag : public Component {};

/// What a shovel can hurt.
class IDamageAbleTag : public Component {};

/// Inside an item: its event runs on the phone that wins a contested pick-up.
class OnPickUpEventTag : public Component {
public:
    Ref<game::Event> Event;
};

class PlayerArmatureTag : public Component {
public:
    std::vector<Ref<Object>> TargetBones;
};

/// On the camera that shows the player's hands, and the world around them.
class itemCameraTag : public Component {
public:
    Ref<engine::Camera> Camera;
};

class loadingScreenTag : public Component {
public:
    Ref<Object> loadingScreen;
};

class DropButtonTag : public Component {
public:
    Ref<PointerEvents> onDropEvent;
};

/// What the connection manager of an internet game is known by, to the rules below it.
class OnlineGameTag {};

class emotionListTag : public Component {};
class ManualUITag : public Component {};

/// A part of the HUD that is hidden at the terminal or while spectating.
class UIToHideTag : public Component {
public:
    bool WhileUsingPc = false;
    bool WhileInSpectatorMode = false;
};

} // namespace game
