#pragma once

#include "engine/ui/text.h"
#include "game/common/event.h"

namespace game {

class SpectatorController;

/// One row of the list of spectators.
class SpectatorInfo : public Component {
public:
    Ref<Text> nickName;
    std::string VoiceName;
    /// Shown while that player speaks.
    Ref<Object> speakerImg;

private:
    void onEnable() override { run(watchVoice()); }
    void onDisable() override { speakerImg->setActive(false); }
    Routine watchVoice();
};

/// Below the spectator rig: tells every peer that this player is a spectator, lists the others who are,
/// chooses whom to follow, and on the host notices when nobody is left alive.
class SpectatorPlayerList : public Component {
public:
    /// Before the first target is chosen, and before `EverybodyDeadEvent`.
    float delayBeforeStartTraking = 3;
    Ref<Text> targetNickname;
    std::vector<Ref<SpectatorInfo>> spectatorInfos;
    Ref<Event> EverybodyDeadEvent;
    /// Followed while no target is chosen.
    Ref<Object> localPlayer;
    Ref<SpectatorController> controller;

    void UpdateListView();
    void SwipeTargetPlayerLeft() { swipe(-1); }
    void SwipeTargetPlayerRight() { swipe(1); }
    void CheckIfSomeoneIsAlive();

private:
    void onEnable() override;
    void onDisable() override;
    void announce(bool isSpectator) const;
    Routine chooseFirstTarget();
    Routine mourn();
    void swipe(int direction);
    void followNobody();

    int currentPlayerTarget = 0;
    /// Cleared by the host's revival alone: somebody who joins now stands for a moment, but is no survivor.
    bool everybodyDead = false;
};

/// Marks the object whose `Event` brings the ship home when the whole crew is dead.
class NobodyAliveTag : public Component {};

class ActionNobodyAlive : public PlainAction {
public:
    void StartAction() override;
};

} // namespace game
