#pragma once

#include "game/common/event.h"

namespace game {

/// Decides when the local player's emote starts and ends; its two events do what is seen.
class EmotesPlayer : public Component {
public:
    /// An emote ends a crouch, and a crouch ends the emote.
    bool standUpOnPlay = true;
    Ref<Event> StartEmote;
    Ref<Event> StopEmote;

    bool IsPlaying() const { return corotine.isRunning(); }
    void SetStandUpOnPlay(bool value) { standUpOnPlay = value; }
    void SetUpStartEvent(Ref<Event> OnStartEmote) { StartEmote = OnStartEmote; }
    /// Ends the emote that is playing.
    void SetUpStopEvent(Ref<Event> OnStopEmote);
    /// Nothing happens while the player moves.
    void PlayEmotion(bool limitUseWithCarryHeavyItem);
    void StopEmotion();

private:
    void onDisable() override;
    Routine play();

    RoutineSlot corotine{this};
};

/// An entry of the emote list: closes the list, and then runs its event. It must lie outside the list.
class ActionRunEventAfterEmotion : public PlainAction {
public:
    Ref<Event> targetEvent;
    float delay = 0.23f;
    /// For the emote player's object.
    bool setEmotesActivity = false;

    void StartAction() override;

private:
    Routine runLater();
};

} // namespace game
