/*
 * Assembles the player template: a root that holds a body with head, figure and name label, and a
 * hidden branch that is for the owner alone. buildPlayer makes this skeleton, gathers its parts in
 * PlayerParts and passes that to one feature after another, each adding its own components and
 * widgets. The same template serves every peer, and tellCopiesApart decides at the start what a
 * copy becomes: the owner's shows the camera and the local branch, and the others destroy them.
 * What other players must see or hear therefore has to live outside these two.
 */
#include "content/avatar/player.h"

#include "content/avatar/equipment.h"
#include "content/avatar/gaits.h"
#include "content/crew/crew.h"
#include "content/kit/lighting.h"
#include "content/kit/sounds.h"
#include "content/kit/wires.h"
#include "content/online/online.h"
#include "content/screens/settings.h"
#include "content/tools/tools.h"
#include "engine/audio/mixer.h"
#include "engine/render/post_processing.h"
#include "engine/render/step_smoothing.h"
#include "game/common/camera_effects.h"
#include "game/common/markers.h"
#include "game/common/object_actions.h"
#include "game/player/camera_look.h"
#include "game/player/controller.h"
#include "game/player/footsteps.h"
#include "game/player/name_label.h"
#include "game/player/player_health.h"
#include "game/player/push.h"
#include "game/player/touch_controls.h"
#include "game/sync/avatar_sync.h"
#include "game/sync/head_pitch.h"
#include "game/sync/network_parenting.h"
#include "game/sync/network_transform.h"
#include "game/sync/player_anchors.h"

namespace content {
namespace {

// Measured from the middle of the 2 m capsule, so the eyes are 1.75 m above the soles.
constexpr float kEyeHeight = 0.75f;
constexpr float kFieldOfView = 66;

void addFootsteps(Builder body) {
    using sounds::footsteps;
    using sounds::Ground;
    body.sound(nullptr, {.range = 0, .volume = 0.35f}); // the player's own steps
    auto& steps = body.add<FP_FootSteps>();
    // Sits 0.1 m above the bottom of the capsule, which reaches down to -1. This is the source
    // that others hear, up to 18 m away.
    steps.source = body.child("feet", {0, -0.9f, 0}).sound(nullptr, {.range = 18, .volume = 0.7f});
    steps.jumpSound = sounds::jump;
    steps.landSound = sounds::land;
    steps.layerMask = layers::kSolid;
    // Maps the tag of the ground to its sounds. Ground that has no tag of its own falls under
    // "Untagged" and sounds like concrete.
    steps.footsteps = {{std::string(surfaces::metal), footsteps(Ground::Metal)},
                       {std::string(surfaces::concrete), footsteps(Ground::Concrete)},
                       {std::string(surfaces::gravel), footsteps(Ground::Gravel)},
                       {std::string(surfaces::grass), footsteps(Ground::Grass)},
                       {"Untagged", footsteps(Ground::Concrete)}};
}

void addLegs(Builder body) {
    auto& capsule = body.add<CharacterController>(0.4f, 2.0f);
    capsule.slopeLimit = 50;
    capsule.stepOffset = 0.35f;

    auto& ground = body.add<PlayerWalkableMask>();
    ground.mask = layers::kSolid;
    // The event lives on the body, which other copies keep, so the sound can be played on every
    // peer.
    ground.fallDamageEvent = body.event(onEveryPeer(playSound(sounds::fallDamage)));

    auto& walker = body.add<FP_Controller>();
    walker.walkSpeed = 4;
    walker.runSpeed = 7;
    walker.jumpForce = 6.5f;
    walker.crouchHeight = 1.5f;
    walker.SetWeightCoef(1);

    body.add<IDamageAbleTag>();
    body.add<FP_Input>();
    body.add<PlayerPush>().pushForce = 1.6f;
    body.add<NetworkTransform>();
    body.add<StepSmoothing>();
    addFootsteps(body);
}

// The head, the bob and the camera are separate nodes so that pitch, bobbing and shake each move a
// transform of their own and do not overwrite one another.
Builder addEyes(Builder body, Builder head) {
    Builder bob = head.child("head bob");
    // Stays hidden until onLocalCopy shows it, so a copy of another player never takes over the
    // view or the listener.
    Builder camera = bob.child("camera").hidden();
    auto& view = camera.add<Camera>();
    view.fieldOfView = kFieldOfView;
    // Leaves out the layer to which tellCopiesApart moves the owner's figure and label; otherwise
    // the player would look at the inside of their own head.
    view.layers = LayerMask::all().without(layers::kOwnBody);
    camera.add<PostProcessing>();
    camera.add<Listener>();
    camera.add<CameraShake>();
    camera.add<itemCameraTag>().Camera = view;

    auto& angle = camera.add<ChangeCameraAngle>();
    angle.targetCamera = view;
    angle.normalAngle = kFieldOfView;
    // Running widens the view from 66 to 75 degrees.
    angle.runningAngle = kFieldOfView + 9;

    auto& look = body.add<FP_CameraLook>();
    look.PlayerHead = head;
    look.minimumY = -80;
    look.maximumY = 75;
    // Despite its name, MainCamera gets the bob node, not the camera.
    look.headBob = {.MainCamera = bob, .BobHeight = 0.07f, .BobSideMovement = 0.02f, .jumpLandMove = 0.5f};
    // On the body and not on the camera, because other copies lose the camera but still have to
    // pitch the head.
    body.add<HeadPitchSync>().head = head;
    return camera;
}

/// Just enough to make out what is within reach in the dark. Other players' copies lose it with the camera.
Builder addGlow(Builder camera) {
    Light& glow = camera.lamp({0, 0.1f, 0}, rgb(0xa8b8d8), 5, 0.24f);
    // The light moves with the player, so it cannot be part of baked lighting.
    glow.baked = false;
    return camera.on(glow.object());
}

Builder addNameLabel(Builder body) {
    // The capsule ends 1 m above the body's origin, so the label floats 0.16 m over it.
    Builder label = body.child("name label", {0, 1.16f, 0});
    auto& text = label.add<WorldText>();
    text.size = 0.15f;
    text.box = {1.6f, 0.24f};
    text.wraps = false;
    text.color = theme::amber;
    text.shadow = theme::textShadow;
    label.add<LookAtMainCamera>().nicknameText = text;
    return label;
}

// Health lives in the local branch, so it exists just on the owner's copy. The event for getting
// hurt is made on the body instead, since its sound plays on every peer and needs an object there;
// the heartbeat is for the owner and can stay local.
PlayerHealth& addHealth(Builder body, Builder localOnly) {
    auto& health = localOnly.add<PlayerHealth>();
    health.healthPoints = 100;
    health.criticalDamagePoints = 25;
    health.takeDamageEvent = body.event(shakeCamera(0.2f, 0.05f), onEveryPeer(playSound(sounds::hurt)));
    health.criticalDamageEvent = localOnly.event(playSound(sounds::heartbeat, {.range = 0}));
    return health;
}

void tellCopiesApart(PlayerParts& player, Builder label) {
    // The call runs after this function has returned, so it keeps copies of the figure and of the
    // label's reference. The figure changes layer from the hips down through all its children, the
    // label just by itself.
    player.root.extend(player.onLocalCopy, {show(player.camera), show(player.localOnly),
                                            call([figure = player.figure, label = Ref<Object>(label)] {
                                                changeLayerRecursively(*figure.hips, layers::kOwnBody);
                                                label->setLayer(layers::kOwnBody);
                                            })});
    // Whatever later features put below these two goes with them, the whole HUD included.
    player.root.extend(player.onOtherCopies, {action<ActionDestroyGameObjects>([&](auto& drop) {
                           drop.targets = {player.camera, player.localOnly};
                       })});
    auto& copies = player.root.add<RunLocalEvent>();
    copies.localEvent = player.onLocalCopy;
    copies.remoteEvent = player.onOtherCopies;
}

} // namespace

void buildPlayer(Builder& root) {
    root.add<Identity>();
    root.add<NetworkParenting>();
    Builder body = root.child("body");
    Builder head = body.child("head", {0, kEyeHeight, 0});
    Builder label = addNameLabel(body);
    // Hidden from the beginning, so that nothing below it starts before the copies are told apart.
    Builder localOnly = root.child("local only").hidden();
    addLegs(body);

    Builder model = body.child("figure");
    // The initialisers run from top to bottom and must follow the order of the fields in
    // PlayerParts. The hud is not among them: its references stay empty until buildHud.
    PlayerParts player{.root = root,
                       .body = body,
                       .head = head,
                       .camera = addEyes(body, head),
                       .localOnly = localOnly,
                       .figure = buildFigure(model),
                       .animator = model.add<Animator>(),
                       .health = addHealth(body, localOnly),
                       .onLocalCopy = root.event(),
                       .onOtherCopies = root.event()};
    body.onLayer(layers::kPlayer);
    model.add<PlayerArmatureTag>().TargetBones = player.figure.bones();
    // The gaits get the footstep sound as a callback. FP_FootSteps must be on the body by now,
    // which addLegs sees to.
    addGaits(player.animator, player.figure,
             [&steps = body->require<FP_FootSteps>()] { steps.PlayRandomeSound(); });
    body.add<PlayerNetworkAnimatorTrigger>().animator = player.animator;

    // The HUD's "Leave game" button looks this component up, so it is added before buildHud.
    auto& anchors = root.add<InfoItemHolder>();
    anchors.Head = head;
    anchors.NickName = label;
    anchors.ArmatureHead = player.figure.head;

    lightPlayer(body, addGlow(player.camera));
    tellCopiesApart(player, label);
    // Comes before the other features because they build on its layers. addAfterlife, for one,
    // needs the damage overlay, the look pad and the common layer.
    buildHud(player);
    addHands(player);
    addInventory(player);
    addManualPages(player);
    addScanner(player);
    addChat(player);
    addAfterlife(player);
    addPlayerList(player);
    addOnlineHud(player);
    addEmotes(player);
    addSettings(player);
}

} // namespace content
