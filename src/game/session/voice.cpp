/*
 * Ties voice chat to the game: it reopens the microphone, mutes it, turns talk into noise on the
 * host and reroutes a player's voice on the clients. Voices are matched to players by the name
 * that the player's VoiceTracker holds, and the indicator and the mixer change both rely on it.
 * VoiceChat is looked up at each use, and where it is absent the step is skipped or tried again.
 */
#include "game/session/voice.h"

#include "engine/voice/microphone.h"
#include "engine/voice/voice_chat.h"
#include "engine/voice/voice_player.h"
#include "game/common/localization.h"
#include "game/crew/network_chat.h"
#include "game/session/online_play.h"
#include "game/session/remote_config.h"

#include <algorithm>

namespace game {
namespace {

std::string voiceNameOf(const Identity* player) {
    const auto* tracker = player ? player->object().getInChildren<VoiceTracker>(Inactive::Include) : nullptr;
    return tracker ? tracker->voiceName() : "";
}

} // namespace

Routine InitVoiceChat::restartWithPlayer() {
    // The wait comes first, so at least one interval passes even when the player is already there.
    do co_await realSeconds(freshRate);
    while (!shared<Network>().localPlayer());
    if (auto* voiceComms = find<VoiceChat>()) voiceComms->resetMicrophone();
}

Routine RequestMicrophonePermission::ask() {
    auto* microphone = runtime().device<Microphone>();
    if (!microphone || microphone->isPermitted()) co_return;
    const Pending<bool> answer = microphone->requestPermission();
    co_await answer.settled();
    // Looked up only after the answer, since the scene may have changed while the question was
    // open.
    if (auto* voiceComms = find<VoiceChat>(); voiceComms && answer.value()) voiceComms->resetMicrophone();
}

void ToggleMicrophone::Toggle() {
    isActive = !isActive;
    if (auto* voiceComms = find<VoiceChat>()) voiceComms->isMuted = !isActive;
    changed(isActive);
}

void ToggleMicrophone::onEnable() {
    auto* voiceComms = find<VoiceChat>();
    const auto* gameConfig = find<ConfigDownLoader>();
    if (!voiceComms || !find<NetworkManagerOnline>() || !gameConfig || gameConfig->VoiceChatInOnlineMode())
        return;
    object().setActive(false);
    voiceComms->isMuted = true;
    // The button is hidden and the microphone muted each time, but the message appears only the
    // first time for this component.
    if (std::exchange(showedMessage, true)) return;
    Ref(find<NetworkChat>())
        ->LocalShowPopUpMessage(
            Localize(runtime(), "Voice chat is turned off"),
            Localize(
                runtime(),
                "Voice chat is temporarily unavailable in online mode. I’ll fix it as soon as possible!"));
}

bool SpeakerIndicator::IsSpeaking() const {
    // False on clients, so their intensity stays at 0 and their indicator stays off.
    return isServer() && _state && _state->isSpeaking();
}

void SpeakerIndicator::onEnable() {
    _indicator = instantiate(_indicatorPrefab, object().pose(), &object());
    refreshing.run(refresh());
}

void SpeakerIndicator::onDisable() {
    refreshing.stop();
    if (_indicator) _indicator->destroy();
}

Routine SpeakerIndicator::refresh() {
    constexpr float kLoudnessCurve = 0.175f, kQuietest = 0.25f;
    // The player's voice may not be known yet, so the search repeats every frame until it is
    // found.
    while (!_state) {
        co_await nextFrame();
        if (const auto* voiceComms = find<VoiceChat>())
            _state = voiceComms->findPlayer(voiceNameOf(&identity()));
    }
    for (;; co_await seconds(_updateRate)) {
        // Falls by _updateRate every _updateRate seconds, so full intensity fades in about one
        // second of silence whatever the rate.
        _intensity = std::max(_intensity - _updateRate, 0.0f);
        // The curve lifts quiet talk: an amplitude of 0.01 gives about 0.45, and anything that
        // comes out below 0.25 is raised to it. Taking the larger value lets a loud moment fade
        // instead of being cut off by a softer one.
        if (IsSpeaking())
            _intensity =
                std::max(_intensity, clamp(std::pow(_state->amplitude(), kLoudnessCurve), kQuietest, 1.0f));
        // The range first, since switching it on may report at once.
        _indicator->require<SoundSource>().maxDistance = _scale * _intensity;
        _indicator->setActive(_intensity > 0);
    }
}

void ActionChangePlayerAudioMixer::StartAction() {
    CmdChangeMixer(voiceNameOf(network().localPlayer()));
}

void ActionChangePlayerAudioMixer::relay(Connection& sender, const std::string& PlayerName) {
    // A client can reroute only its own voice: the name must match the one on the sender's player.
    if (PlayerName == voiceNameOf(sender.player())) RpcChangeMixer(PlayerName);
}

void ActionChangePlayerAudioMixer::route(const std::string& PlayerName) {
    const auto* voiceComms = find<VoiceChat>();
    if (SoundSource* voice = voiceComms ? voiceComms->playbackOf(PlayerName) : nullptr)
        voice->group = audioMixerGroup;
}

} // namespace game
