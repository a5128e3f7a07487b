/*
 * Builds the online half of a player's HUD and voice: room tabs under the player list, a cover for
 * a stalled host, a microphone button and the mixer routes for voices. `addOnlineHud` runs four
 * builders in turn, which share nothing but `player`. The tabs hang from `playerListBody`, so the
 * list must exist first. `muffleVoice` is the other way in: it looks up the `VoiceMuffler` that
 * was put on the local player here and runs one of its two events.
 */
#include "content/avatar/player.h"
#include "content/kit/icons.h"
#include "content/kit/wires.h"
#include "content/online/online.h"
#include "game/common/mixer_groups.h"
#include "game/common/noise.h"
#include "game/player/pointer_capture.h"
#include "game/session/room_listing.h"
#include "game/session/voice.h"
#include "game/session/watchdog.h"
#include "game/sync/local_player.h"

namespace content {
using namespace widgets;
namespace {

/// It plays nothing: it is what monsters hear of a voice.
void buildTalkNoise(Builder& root) {
    root.hidden().add<ContinuousSoundTag>().audioSource = root.sound(nullptr);
}

// Both tabs are made inactive and handed to `OnlineRoomManager`, which gets the references it
// needs to show them.
void addRoomTabs(PlayerParts& player) {
    Object& list = *player.hud.playerListBody;
    auto& room = player.root.add<OnlineRoomManager>();
    Object& codeTab = group(list, "code tab", at(align::bottomLeft, {}, {470, theme::touchSize})).object();
    label(codeTab, "Room code", at(align::left, {}, {140, theme::touchSize}),
          {.size = theme::smallText, .color = theme::dimAmber, .alignment = align::left});
    room.roomCode = text(codeTab, "room code", at(align::left, {144, 0}, {160, theme::touchSize}), {},
                         {.size = theme::headingText, .color = theme::paper, .typeface = Typeface::Mono});
    button(codeTab, "Copy", at(align::right, {}, {150, theme::touchSize}))
        .clicked.connect(room, &OnlineRoomManager::CopyIdToClipBoard);

    room.privacyToggle = toggle(list, "Public room", at(align::bottomRight, {}, {280, theme::touchSize}));
    // The signal brings the new state, but `OnRoomPrivacyToggle` takes no argument, so the lambda
    // drops it.
    room.privacyToggle->changed.connect(room, [&room](bool) { room.OnRoomPrivacyToggle(); });
    (room.roomCodeTab = codeTab)->setActive(false);
    (room.roomPrivacyTab = room.privacyToggle->object())->setActive(false);
}

// The component sits on the player's root and not on the cover, because the cover starts inactive
// and would take its own watcher down with it.
void addStallOverlay(PlayerParts& player) {
    Image& cover = image(*player.hud.root, "stall overlay", stretch(), nullptr, theme::shade);
    cover.blocksPointers = true;
    cover.object().setActive(false);
    cover.object().add<BlocksControlsTag>();
    label(panel(cover.object(), "plate", at(align::center, {}, {620, 110})).object(),
          "The host is not answering. Waiting...", stretch(theme::padding));
    player.root.add<ClientCheckServerConnection>().blockUIInteraction = cover.object();
}

void addMicrophone(PlayerParts& player) {
    Button& press = player.hud.addMenuButton("microphone", icons::microphoneOff, Key::M);
    auto& permission = press.object().add<RequestMicrophonePermission>();
    auto& microphone = press.object().add<ToggleMicrophone>();
    // One click feeds both components, and the permission request is connected ahead of the
    // toggle.
    press.clicked.connect(permission, &RequestMicrophonePermission::Request);
    press.clicked.connect(microphone, &ToggleMicrophone::Toggle);
    // The button is built with the crossed icon, so picture and tint change only when `changed`
    // reports a new state.
    microphone.changed.connect([&sign = press.object().descendant("icon")->require<Image>()](bool isOpen) {
        sign.texture = isOpen ? icons::microphone : icons::microphoneOff;
        sign.color = isOpen ? theme::good : theme::amber;
    });
    player.localOnly.add<InitVoiceChat>();

    auto& indicator = player.head.child("mouth").add<SpeakerIndicator>();
    indicator._scale = 26;
    indicator._indicatorPrefab = templateOf<buildTalkNoise>("talk noise");
}

// Each event holds one action that keeps the address of its mixer group, so a group passed to
// `routeTo` has to outlive the player.
void addMuffler(Builder root) {
    const auto routeTo = [&](const MixerGroup& group) -> Event& {
        return root.event(
            action<ActionChangePlayerAudioMixer>([&](auto& made) { made.audioMixerGroup = &group; }));
    };
    auto& muffler = root.add<VoiceMuffler>();
    muffler.muffle = routeTo(mixerGroups::muffledVoices);
    muffler.clear = routeTo(mixerGroups::voices);
}

} // namespace

void addOnlineHud(PlayerParts& player) {
    addRoomTabs(player);
    addStallOverlay(player);
    addMicrophone(player);
    addMuffler(player.root);
}

Wire muffleVoice(bool muffled) {
    return [muffled](Builder& holder) -> Component& {
        // The player is looked up when the wire runs and not when it is built, so a scene can be
        // wired before anyone has joined. Without a local player nothing happens.
        return call([&runtime = holder->runtime(), muffled] {
            if (const auto* muffler = ofLocalPlayer<VoiceMuffler>(runtime))
                callIfSet(muffled ? muffler->muffle : muffler->clear);
        })(holder);
    };
}

} // namespace content
