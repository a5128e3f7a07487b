/*
 * Covers what follows a player's death: the corpse and last breath, spectating, the voices of the
 * dead, the ship's return without a crew and revival. addAfterlife prepares it all in advance,
 * hidden, and ties it to the health's deathEvent, which a second later shows the spectator rig if
 * the player still needs revival. The spectator's two events then hide or show the body on every
 * peer and swap the screens. addAutopilot and addRevival belong to the places instead: one
 * supplies the event for when nobody is left, the other brings the dead back as a scene starts.
 */
#include "content/avatar/player.h"
#include "content/crew/crew.h"
#include "content/kit/icons.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/moons/destination.h"
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/ui/key_binding.h"
#include "engine/voice/voice_player.h"
#include "game/crew/body.h"
#include "game/crew/spectator.h"
#include "game/crew/spectator_list.h"
#include "game/items/item_actions.h"
#include "game/player/player_health.h"
#include "game/player/touch_controls.h"
#include "game/sync/late_join.h"

namespace content {
using namespace widgets;
namespace {

// The body speaks in the first room and the spectator rig in the second; addVoices explains who
// hears whom.
constexpr VoiceRoom kLivingRoom = 0, kDeadRoom = 1;
constexpr int kMostSpectators = 6;
constexpr TextStyle kOverScene{.color = theme::paper, .shadow = true};

Samples lastBreath() {
    using namespace synth;
    const Wave leak = noise(1.3f, 7).bandPass({3000, 600}, 1.2f).fade(0.02f, 1.1f).level(0.45f);
    return (thud(0.5f, 62) + leak + saw(1.2f, {190, 45}).lowPass(520).fade(0.01f, 0.9f).level(0.3f))
        .room(0.4f)
        .level(0.8f);
}

Samples alarm() {
    using namespace synth;
    // One wail lasts 0.7 s and is repeated at 0.85 s and 1.7 s, which leaves pauses of 0.15 s.
    const Wave wail = saw(0.7f, {420, 250}).lowPass(1100, 2).fade(0.03f, 0.2f);
    return (wail + wail.after(0.85f) + wail.after(1.7f)).room(0.6f).level(0.45f);
}

void addOrbitCamera(Builder rig) {
    constexpr float kDistance = 3.2f;
    Builder pivot = rig.child("pivot", {0, 0.3f, 0});
    // Stands 3.2 m in front of the pivot and is turned by 180 degrees to look back at it, so
    // turning the pivot swings the camera around the target.
    Builder camera = pivot.child("spectator camera", {0, 0, kDistance}, {0, 180, 0});
    camera.add<Camera>().isMain = true;
    camera.add<PostProcessing>().saturation = 0.55f;
    camera.add<Listener>();
    camera.add<LookAtMyRagdoll>();
    // The dead carry no torch, and would see nothing of a dark room.
    auto& glimmer = pivot.add<Light>();
    glimmer.color = rgb(0x9db4d6);
    glimmer.range = 7;
    glimmer.intensity = 0.3f;

    auto& walls = pivot.add<SpectatorCameraWallChecker>();
    walls.layerMask = layers::kSolid;
    walls.cameraTransform = camera;
}

SpectatorInfo& addSpectatorRow(Object& screen, int index) {
    // Rows are 34 apart and 32 high: the first starts at -140, the second at -174, and the sixth
    // at -310.
    Object& line =
        group(screen, "spectator", at(align::topRight, {-24, -140 - 34 * float(index)}, {260, 32})).object();
    line.setActive(false);
    auto& info = line.add<SpectatorInfo>();
    TextStyle style = kOverScene;
    style.alignment = align::right;
    // The 36 kept free on the right hold the microphone of 28 and a gap of 8.
    info.nickName = text(line, "name", stretch(0, 0, 36, 0), {}, style);
    info.speakerImg =
        image(line, "speaking", at(align::right, {}, Vec2(28)), icons::microphone, theme::good).object();
    return info;
}

Object& addSpectatorScreen(PlayerParts& player, SpectatorPlayerList& list) {
    // Goes on the common layer, since the controls layer is hidden while spectating.
    Object& screen = group(*player.hud.common, "spectator screen").object();
    screen.setActive(false);
    label(screen, "Off duty", at(align::topRight, {-24, -100}, {260, 36}),
          {.color = theme::danger, .alignment = align::right, .shadow = true});
    for (int index = 0; index < kMostSpectators; ++index)
        list.spectatorInfos.emplace_back(addSpectatorRow(screen, index));

    label(screen, "Spectating", at(align::bottom, {0, 104}, {360, 32}),
          {.size = theme::smallText, .shadow = true});
    TextStyle large = kOverScene;
    large.size = theme::headingText;
    list.targetNickname = text(screen, "watched player", at(align::bottom, {0, 52}, {360, 52}), {}, large);

    const auto addArrow = [&](const std::string& name, float x, Texture icon, Key key,
                              void (SpectatorPlayerList::*swipe)()) {
        Button& arrow = iconButton(screen, name, at(align::bottom, {x, 44}, Vec2(80)), icon);
        arrow.object().add<KeyBinding>(key);
        arrow.clicked.connect(list, swipe);
    };
    addArrow("previous player", -240, icons::arrowLeft, Key::A, &SpectatorPlayerList::SwipeTargetPlayerLeft);
    addArrow("next player", 240, icons::arrowRight, Key::D, &SpectatorPlayerList::SwipeTargetPlayerRight);
    return screen;
}

// Who hears whom follows from which objects are active. The living speak from the body, which is
// switched off at death, and the dead from the rig, which is switched on then. The receiver for
// the living sits on the local branch and keeps working, so the dead hear both rooms, while the
// living, whose rig is hidden, hear just their own.
void addVoices(PlayerParts& player, Builder rig) {
    player.head.add<VoiceTracker>();
    player.body.add<VoiceBroadcaster>().room = kLivingRoom;
    player.localOnly.add<VoiceReceiver>().room = kLivingRoom;
    auto& fromBeyond = rig.add<VoiceBroadcaster>();
    fromBeyond.room = kDeadRoom;
    // The dead are heard equally well wherever they are.
    fromBeyond.isPositional = false;
    rig.add<VoiceReceiver>().room = kDeadRoom;
}

} // namespace

void addAfterlife(PlayerParts& player) {
    const Builder root = player.root;
    Builder rig = player.localOnly.child("spectator rig").hidden();
    auto& spectator = rig.add<SpectatorController>();
    spectator.cameraLook = player.hud.lookPad->require<FP_Lookpad>();
    // Both targets start at the player's own body, so neither is empty before another player is
    // picked.
    spectator.FirstTarget = spectator.TargetPlayer = player.body;
    addOrbitCamera(rig);
    addVoices(player, rig);

    auto& list = rig.child("list").add<SpectatorPlayerList>();
    list.controller = spectator;
    list.localPlayer = player.body;
    list.EverybodyDeadEvent = root.event(action<ActionNobodyAlive>());
    Object& screen = addSpectatorScreen(player, list);

    // Active here means absent: the active state hides the body and the inactive one shows it. The
    // component sits on the root, because the body is the very object that gets switched off.
    auto& absence = root.add<SyncEventStateOnConnection>();
    absence.localActive = root.event(hide(player.body));
    absence.localInactive = root.event(show(player.body));
    const auto setAbsent = [&](bool state) {
        return onEveryPeer(call(absence, &SyncEventStateOnConnection::SyncState, state));
    };
    Ref<Image> overlay = player.health.healthIcon;
    // The two events mirror each other. A step added to one needs its opposite in the other, or a
    // revived player would keep something of the spectator's state.
    spectator.InnitEvent = root.event(setAbsent(true), show(screen), hide(overlay->object()));
    spectator.BackToNormalEvent = root.event(setAbsent(false), hide(screen), show(overlay->object()));

    auto& fall = player.body.add<ragdollActivation>();
    fall.ragdoll = templates::body;
    // Not on the controller's object, which is about to be switched off.
    Builder voice = root.child("last breath");
    // Runs long after this function has returned, so it holds references of its own to both
    // objects.
    const auto followBody = call([voice = Ref<Object>(voice), body = Ref<Object>(player.body)] {
        voice->setPosition(body->position());
    });
    // The move comes first, or the sound would start where the object was left before. The death
    // event runs this on every peer, so each one places the sound at its own copy of the body.
    Event& cry = voice.event(followBody, playSound(lastBreath, {.range = 30}));

    // The corpse's arrival starts the spectating; the delay is for one that a monster destroys at once.
    player.health.deathEvent = root.event(
        call(fall, &ragdollActivation::StartAction), action<ActionDropAllItems>(), setControls(false, false),
        onEveryPeer(runEvent(cry)), after(1, {when(needsRevival, {show(rig)})}));
}

void addAutopilot(Destination& place) {
    // Over the HUD but below its panels, which buildHud puts at 6, so an open pause panel is not
    // covered.
    constexpr int kAboveHud = 5;
    Object& notice = overlay(place.rules, "autopilot notice", kAboveHud).object();
    notice.setActive(false);
    label(panel(notice, "plate", at(align::top, {0, -170}, {720, 96})).object(),
          "No crew is responding. The autopilot is bringing the ship home.", stretch(theme::gap),
          {.color = theme::danger});

    Event& nobodyAlive = place.rules.event(inHostOrder({show(notice), playSound(alarm, {.range = 0})}),
                                           runEvent(place.sendHome));
    // The tag marks the event's object, so that it can be found without a reference to this place.
    nobodyAlive.object().add<NobodyAliveTag>();
}

void addRevival(Builder scene) {
    // The body's origin is in the middle of a 2 m capsule, so at a height of 1.05 the soles end up
    // 0.05 above the scene's origin.
    Builder sickBay = scene.child("sick bay", {0, 1.05f, -1.4f});
    // Gives back what the death took: the player leaves the spectator state at the sick bay, gets
    // the controls again and stands in the idle pose.
    const Wire revive = when(
        needsRevival, {action<ActionFromSpectatorToNormal>([&](auto& made) { made.targetToTp = sickBay; }),
                       setControls(true, true), poseAvatar("idle", true)});
    // Runs by itself when the scene starts. Whether the player needs revival is checked after the
    // 0.2 s, not before, and for a living player nothing happens.
    sickBay.event(after(0.2f, {revive})).actionOnStart = true;
}

} // namespace content
