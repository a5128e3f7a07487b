#pragma once

#include "engine/audio/sound_source.h"
#include "engine/net/networked.h"
#include "game/common/event.h"

namespace engine {
class VoiceState;
}

namespace game {

/// Opens the microphone anew once the local player is there to speak for.
class InitVoiceChat : public Component {
public:
    float freshRate = 0.4f;

private:
    void onStart() override { run(restartWithPlayer()); }
    Routine restartWithPlayer();
};

class RequestMicrophonePermission : public Component {
public:
    void Request() { runDetached(ask()); }

private:
    Routine ask();
};

/// On the microphone button, which it takes away in an internet game whose configuration forbids voice.
class ToggleMicrophone : public Component {
public:
    /// Raised with whether the microphone is now open.
    Signal<bool> changed;

    void Toggle();

private:
    void onEnable() override;

    bool isActive = false;
    bool showedMessage = false;
};

/// On the host, turns a player's talk into a noise whose range follows its loudness.
class SpeakerIndicator : public Networked {
public:
    /// The range at full intensity.
    float _scale = 0;
    float _updateRate = 0.2f;
    Template _indicatorPrefab;

    bool IsSpeaking() const;

private:
    void onEnable() override;
    void onDisable() override;
    Routine refresh();

    Ref<Object> _indicator;
    Ref<VoiceState> _state;
    float _intensity = 0;
    RoutineSlot refreshing{this};
};

/// Sends the local player's voice through another mixer group on every phone.
class ActionChangePlayerAudioMixer : public Networked, public IAction {
public:
    const MixerGroup* audioMixerGroup = nullptr;

    void StartAction() override;

private:
    void relay(Connection& sender, const std::string& PlayerName);
    void route(const std::string& PlayerName);

    Command<std::string> CmdChangeMixer{this, Sender::AnyClient, &ActionChangePlayerAudioMixer::relay};
    ClientCall<std::string> RpcChangeMixer{this, &ActionChangePlayerAudioMixer::route};
};

/// On the local player, so that a voice can be cleared even when whatever smothered it is gone.
class VoiceMuffler : public Component {
public:
    Ref<Event> muffle;
    Ref<Event> clear;
};

} // namespace game
