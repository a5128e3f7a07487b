#pragma once

#include "engine/audio/sound_source.h"
#include "engine/voice/microphone.h"
#include "engine/voice/voice_player.h"

namespace engine {

class Connection;
class JitterBuffer;
class VoiceCapture;
struct VoiceSlice;

/// One player's voice as this phone knows it. Hold it by `Ref`: it goes when the player does.
class VoiceState : public Tracked {
public:
    ~VoiceState() override;

    /// For another player, only in a room that this phone hears; the distance does not matter.
    bool isSpeaking() const { return secondsOfSpeechLeft_ > 0; }
    /// From 0 to 1.
    float amplitude() const { return isSpeaking() ? amplitude_ : 0; }

private:
    friend class VoiceChat;

    Ref<VoiceTracker> tracker_;
    /// These two are empty for the local player.
    Ref<SoundSource> playback_;
    std::unique_ptr<JitterBuffer> buffer_;
    float secondsOfSpeechLeft_ = 0;
    float amplitude_ = 0;
};

/// Sends this phone's voice through the host to the others, and plays theirs. Every phone of a game has one.
///
/// Each other player's voice comes from the `SoundSource` of a direct child named "Voice <voice name>". Its
/// volume and group are the game's to change; they last as long as this object and that player.
class VoiceChat : public Component {
public:
    VoiceChat();
    ~VoiceChat() override;

    /// The microphone is open only while this is false.
    bool isMuted = true;
    /// What each new playback source starts with.
    const MixerGroup* group = nullptr;
    float minDistance = 4;
    float maxDistance = 35;

    /// The local player has a voice name.
    bool isReady() const { return !localName().empty(); }
    std::string localName() const;
    /// The local player is found too. Null until the frame after that player was spawned.
    VoiceState* findPlayer(std::string_view voiceName) const;
    /// The source that plays another player's voice, or null.
    SoundSource* playbackOf(std::string_view voiceName) const;
    /// Opens the microphone anew, as after a permission was granted.
    void resetMicrophone();

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    VoiceState* stateOf(NetId player) const;
    void followPlayers();
    void addPlayer(VoiceTracker& tracker);
    void subscribe();
    void speak();
    void forward(Connection& sender, VoiceSlice slice);
    void hear(const VoiceSlice& slice);
    void play(VoiceState& voice);

    std::vector<std::unique_ptr<VoiceState>> voices_;
    /// Set from the attempt to open the microphone, whatever came of it, until it is closed.
    std::unique_ptr<VoiceCapture> capture_;
    Microphone* openMicrophone_ = nullptr;
    std::uint32_t nextSequence_ = 0;
    Ref<Identity> subscribedAs_;
};

} // namespace engine
