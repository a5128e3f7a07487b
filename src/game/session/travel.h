#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// Takes every peer to another scene.
class serverChangeTargetScene : public Networked {
public:
    /// A fixed destination; when empty, the crew's choice.
    std::string predefine;
    bool onlyForServer = false;

    void RequestSceneChange();

private:
    void travel(Connection& sender);
    std::string_view destination() const;

    Command<> CmdRequestSceneChange{this, Sender::AnyClient, &serverChangeTargetScene::travel};
};

class FixSceneMismatch : public Networked {};

/// Has the host spawn one object: as the scene starts, unless the ship is there already, or as an action.
class SpawnServerGamobjectsOnConnect : public Networked, public IAction {
public:
    Template item;
    Ref<Object> point;
    bool isAction = false;
    bool makeDontDestroyOnLoad = false;

    void StartAction() override;

private:
    void onStartServer() override;
    void spawn();
};

} // namespace game
