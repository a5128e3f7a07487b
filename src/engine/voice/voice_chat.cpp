/*
 * Carries each player's voice from the microphone through the host to the other phones, and plays
 * it there. Each frame matches the list of voices to the players, subscribes, sends what was
 * captured and then feeds playback. The host stamps a slice with its sender's id and passes it to
 * the other subscribed connections. A phone that receives it puts it into that speaker's jitter
 * buffer, which the playback step of a later frame empties. Sending, hearing and playing all meet
 * in the list of voices, looked up by player id.
 */
#include "engine/voice/voice_chat.h"

#include "engine/net/network.h"
#include "engine/voice/jitter_buffer.h"
#include "engine/voice/voice_capture.h"

#include <algorithm>

namespace engine {

struct VoiceSlice {
    static constexpr std::uint8_t kMessageId = 250;

    /// Filled in by the host, so that nobody can speak as another.
    NetId speaker = 0;
    // Counts the slices sent, not the time that passed, so a pause in speech leaves no hole in the
    // numbers.
    std::uint32_t sequence = 0;
    VoiceRoom room = 0;
    bool isPositional = true;
    VoiceCapture::Slice sound;

    auto fields() {
        return std::tie(speaker, sequence, room, isPositional, sound.amplitude, sound.coded, sound.previous);
    }
};

namespace {

/// A slice marks its speaker as speaking for this long, which bridges a few lost ones.
constexpr float kSpeechHold = 0.15f;

/// Tells the host that this phone now understands slices, which could otherwise overtake its scene.
struct VoiceSubscription {
    static constexpr std::uint8_t kMessageId = 251;

    auto fields() { return std::tie(); }
};

/// On the host. It outlives a voice chat that goes with its scene.
struct Subscribers {
    std::vector<Ref<Connection>> connections;

    void add(Connection& connection) {
        // A connection that subscribes again moves to the end instead of getting each slice twice.
        // Entries whose connection is gone are swept out here too.
        std::erase_if(connections, [&](const auto& known) { return !known || known.get() == &connection; });
        connections.emplace_back(&connection);
    }
};

/// The broadcasters or receivers that count on this phone.
template <class Part>
std::vector<Part*> localOnes(Runtime& runtime) {
    std::vector<Part*> parts = runtime.findAll<Part>();
    std::erase_if(parts, [](const Component* part) {
        const Identity* identity = part->object().getInParents<Identity>();
        return !part->isLive() || (identity && !identity->isLocalPlayer());
    });
    return parts;
}

} // namespace

// Defined here because the header only declares `JitterBuffer` and `VoiceCapture`, and a
// `unique_ptr` can delete only a complete type.
VoiceState::~VoiceState() = default;

VoiceChat::VoiceChat() = default;

VoiceChat::~VoiceChat() = default;

std::string VoiceChat::localName() const {
    const Identity* player = shared<Network>().localPlayer();
    const auto* tracker = player ? player->object().getInChildren<VoiceTracker>(Inactive::Include) : nullptr;
    return tracker ? tracker->voiceName() : "";
}

VoiceState* VoiceChat::findPlayer(std::string_view voiceName) const {
    for (const auto& voice : voices_)
        if (voice->tracker_ && voice->tracker_->voiceName() == voiceName) return voice.get();
    return nullptr;
}

SoundSource* VoiceChat::playbackOf(std::string_view voiceName) const {
    const VoiceState* voice = findPlayer(voiceName);
    return voice ? voice->playback_.get() : nullptr;
}

void VoiceChat::resetMicrophone() {
    if (openMicrophone_) std::exchange(openMicrophone_, nullptr)->close();
    // Drops the unfinished slice and the learned noise floor as well, and lets speak() try the
    // microphone again.
    capture_.reset();
}

void VoiceChat::onEnable() {
    Network& network = shared<Network>();
    network.onMessageFromClient<VoiceSubscription>(
        *this, [this](Connection& sender, const VoiceSubscription&) { shared<Subscribers>().add(sender); });
    network.onMessageFromClient<VoiceSlice>(
        *this, [this](Connection& sender, const VoiceSlice& slice) { forward(sender, slice); });
    network.onMessageFromHost<VoiceSlice>(*this, [this](const VoiceSlice& slice) { hear(slice); });
}

void VoiceChat::onDisable() {
    resetMicrophone();
    // Only play() counts these down, so a voice could otherwise stay marked as speaking while no
    // frame runs.
    for (const auto& voice : voices_) voice->secondsOfSpeechLeft_ = 0;
}

void VoiceChat::onFrame() {
    // The order matters: speak() needs the subscription and the local player's voice, and play()
    // reads the position of a tracker that followPlayers() has just found to exist.
    followPlayers();
    subscribe();
    speak();
    for (const auto& voice : voices_) play(*voice);
}

VoiceState* VoiceChat::stateOf(NetId player) const {
    for (const auto& voice : voices_)
        if (voice->tracker_ && voice->tracker_->playerId() == player) return voice.get();
    return nullptr;
}

void VoiceChat::followPlayers() {
    // Each player's id is looked up once, since that climbs the hierarchy.
    std::vector<NetId> followed;
    std::erase_if(voices_, [&](const auto& voice) {
        if (const NetId player = voice->tracker_ ? voice->tracker_->playerId() : 0) {
            followed.push_back(player);
            return false;
        }
        // The source sits on a child of this object, not of the player, so it would outlast the
        // player if it were not destroyed here.
        if (voice->playback_) voice->playback_->object().destroy();
        return true;
    });
    // An id joins the list as soon as it has a voice, so a second tracker under the same player
    // adds none. Trackers with id 0 wait for a later frame.
    for (VoiceTracker* tracker : findAll<VoiceTracker>(Inactive::Include))
        if (const NetId player = tracker->playerId();
            player && std::ranges::find(followed, player) == followed.end()) {
            addPlayer(*tracker);
            followed.push_back(player);
        }
}

void VoiceChat::addPlayer(VoiceTracker& tracker) {
    VoiceState& voice = *voices_.emplace_back(std::make_unique<VoiceState>());
    voice.tracker_ = &tracker;
    // The identity exists, since followPlayers() passes only trackers with an id. The local player
    // gets neither source nor buffer, and hear() and play() take the missing source as the sign to
    // skip it.
    if (tracker.object().getInParents<Identity>()->isLocalPlayer()) return;
    auto& source = object().addChild("Voice " + tracker.voiceName()).add<SoundSource>();
    source.group = group;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    voice.playback_ = &source;
    voice.buffer_ = std::make_unique<JitterBuffer>();
}

void VoiceChat::subscribe() {
    Network& network = shared<Network>();
    // Compares identities rather than keeping a flag, so a new local player subscribes afresh.
    if (!network.localPlayer() || network.localPlayer() == subscribedAs_.get()) return;
    subscribedAs_ = network.localPlayer();
    network.sendToHost(VoiceSubscription{});
}

void VoiceChat::speak() {
    Microphone* microphone = runtime().device<Microphone>();
    if (isMuted || !subscribedAs_ || !microphone || !microphone->isPermitted()) return resetMicrophone();
    // `capture_` is set even when opening fails, so the attempt and its log line are not repeated
    // every frame.
    if (!capture_) {
        capture_ = std::make_unique<VoiceCapture>();
        if (microphone->open())
            openMicrophone_ = microphone;
        else
            log().info("there is no microphone; the others can still be heard");
    }
    if (!openMicrophone_) return;

    // Read before looking for a broadcaster, so what was said while there was none is thrown away
    // and not sent later.
    const std::vector<float> heard = microphone->read();
    const auto broadcasters = localOnes<VoiceBroadcaster>(runtime());
    if (broadcasters.empty()) return;
    const VoiceBroadcaster& into = *broadcasters.back();
    for (VoiceCapture::Slice& sound : capture_->process(heard)) {
        const VoiceSlice slice{0, nextSequence_++, into.room, into.isPositional, std::move(sound)};
        shared<Network>().sendToHost(slice, Delivery::Unreliable);
        // The host does not return a slice to its sender, so the local voice is marked as speaking
        // here and not in hear().
        if (VoiceState* own = stateOf(subscribedAs_->id())) {
            own->secondsOfSpeechLeft_ = kSpeechHold;
            own->amplitude_ = slice.sound.amplitude;
        }
    }
}

// Takes a copy, because the speaker is overwritten before the slice goes on. A sender without a
// player has no id to stamp, and its slices are dropped, as are those larger than the encoder can
// make.
void VoiceChat::forward(Connection& sender, VoiceSlice slice) {
    if (!sender.player() || std::max(slice.sound.coded.size(), slice.sound.previous.size()) > kLargestSlice)
        return;
    slice.speaker = sender.player()->id();
    for (const Ref<Connection>& listener : shared<Subscribers>().connections)
        if (listener && listener.get() != &sender)
            shared<Network>().sendTo(*listener, slice, Delivery::Unreliable);
}

void VoiceChat::hear(const VoiceSlice& slice) {
    VoiceState* voice = stateOf(slice.speaker);
    if (!isLive() || !voice || !voice->playback_) return;
    if (std::ranges::count(localOnes<VoiceReceiver>(runtime()), slice.room, &VoiceReceiver::room) == 0)
        return;
    voice->secondsOfSpeechLeft_ = kSpeechHold;
    voice->amplitude_ = clamp01(slice.sound.amplitude);
    voice->playback_->spatialBlend = slice.isPositional ? 1 : 0;
    // The speaker is marked before this, so a phone without speakers can still show who talks.
    if (!runtime().device<Speakers>()) return;
    // Slice 8 also brings slice 7. If 7 was lost, this fills the hole; if it is still waiting, it
    // is replaced; if it was already played, `put` drops it as too late.
    if (!slice.sound.previous.empty()) voice->buffer_->put(slice.sequence - 1, slice.sound.previous);
    voice->buffer_->put(slice.sequence, slice.sound.coded);
}

// One frame takes at most 0.075 of the 0.15 seconds, so a voice heard just before a frame of half
// a second still counts as speaking after it. The loop then feeds the source until the buffer has
// nothing due.
void VoiceChat::play(VoiceState& voice) {
    const float frameLength = runtime().clock().realFrameLength;
    // A slow frame must not hide a voice that was heard in it.
    voice.secondsOfSpeechLeft_ =
        std::max(voice.secondsOfSpeechLeft_ - std::min(frameLength, kSpeechHold / 2), 0.f);
    if (!voice.playback_) return;
    SoundSource& source = *voice.playback_;
    source.object().setPosition(voice.tracker_->position());
    while (const auto piece = voice.buffer_->take(source.secondsFedAhead(), frameLength)) source.feed(*piece);
}

} // namespace engine
