/*
 * Builds what the local player sees and touches on screen. buildHud makes the layers first, then
 * addWalking, addUsing and addPausePanel fill them, and other features add to the same layers
 * later through the references kept in PlayerParts::hud. Touches end in components on the body,
 * the camera and the HUD itself, and keys are bound to the same buttons, so both kinds of input
 * take one path. The body, the camera and the root must already carry the components fetched here
 * with require.
 */
#include "content/avatar/hud.h"

#include "content/avatar/player.h"
#include "content/kit/icons.h"
#include "content/kit/paint.h"
#include "content/kit/wires.h"
#include "engine/ui/key_binding.h"
#include "game/common/markers.h"
#include "game/player/controller.h"
#include "game/player/fast_turn.h"
#include "game/player/interaction.h"
#include "game/player/player_health.h"
#include "game/player/pointer_capture.h"
#include "game/player/stamina.h"
#include "game/player/touch_controls.h"
#include "game/shell/layout.h"
#include "game/sync/player_anchors.h"

namespace content {
namespace {
using namespace widgets;

constexpr float kLookPadWidth = 960;
constexpr TextStyle kOverScene{.color = theme::paper, .shadow = true};

// Opacity grows with the distance from the centre, from nothing at 0.3 to 0.92 at 0.72, and the
// mottle makes the border ragged. Without mottle, the middle of a side lies at 0.5 and gets (0.5 -
// 0.3) / 0.42 * 0.92, about 0.44, while a corner at 0.71 gets nearly 0.9.
Bitmap bruisedEdges() {
    return paint(128, [](Vec2 uv) {
        const float edge = distance(uv, Vec2(0.5f)) + 0.16f * mottle(uv, 6, 3);
        return rgb(0x8e0f08, 0.92f * fractionBetween(0.3f, 0.72f, edge));
    });
}

// Passing true for whileSpectating hides the group from a spectator; it does not keep it for one.
Object& hideableGroup(Object& parent, std::string name, bool whileSpectating) {
    Object& layer = group(parent, std::move(name)).object();
    auto& tag = layer.add<UIToHideTag>();
    tag.WhileUsingPc = true;
    tag.WhileInSpectatorMode = whileSpectating;
    return layer;
}

FP_Button& heldButton(Object& parent, std::string name, const Place& place, Texture icon, Key key) {
    FP_Button& made = touchButton(parent, std::move(name), place, icon);
    made.object().add<KeyBinding>(key);
    return made;
}

void addWalking(PlayerParts& player) {
    Object& controls = *player.hud.controls;
    Inputs& inputs = player.body->require<FP_Input>().mobileInputs;
    inputs.lookPad = player.hud.lookPad->add<FP_Lookpad>();
    inputs.moveJoystick = joystick(controls, "joystick", at(align::bottomLeft, {70, 60}, Vec2(190)));
    inputs.jumpButton =
        heldButton(controls, "jump", at(align::bottomRight, {-36, 44}, Vec2(104)), icons::jump, Key::Space);
    inputs.crouchButton =
        heldButton(controls, "crouch", at(align::bottomRight, {-164, 30}, Vec2(84)), icons::crouch, Key::C);
    inputs.runButton =
        heldButton(controls, "run", at(align::bottomRight, {-36, 172}, Vec2(92)), icons::run, Key::Shift);

    Button& turn =
        iconButton(controls, "turn around", at(align::bottomRight, {-148, 272}, Vec2(68)), icons::turnAround);
    turn.object().add<KeyBinding>(Key::X);
    player.body.add<FP_FastTurn>().rightTurn = turn;

    Object& gauge = group(controls, "stamina gauge", at(align::topLeft, {24, -22}, {230, 30})).object();
    image(gauge, "stamina sign", at(align::left, {}, Vec2(30)), icons::run);
    auto& stamina = controls.add<Stamina>();
    stamina.stamina = bar(gauge, "stamina", stretch(38, 8, 0, 8));
    // Mind the signs: the drain while running is a negative number, but the cost of a jump is a
    // positive one.
    stamina.wasteSpeed = -0.0022f;
    stamina.gainSpeed = 0.003f;
    stamina.wasteOnJump = 0.12f;
    stamina.playerMovement = player.body->require<FP_Controller>();
    stamina.changeCameraAngle = player.camera->require<ChangeCameraAngle>();
    // Running lasts as long as the button is held, so stamina listens to the press and the
    // release, not to the click.
    auto& run = PointerEvents::of(inputs.runButton->object());
    run.down.connect(stamina, [&stamina](const PointerEvent&) { stamina.StartRun(); });
    run.up.connect(stamina, [&stamina](const PointerEvent&) { stamina.Stoprun(); });
}

void addUsing(PlayerParts& player) {
    Object& controls = *player.hud.controls;
    image(controls, "aim", at(align::center, {}, Vec2(6)), icons::disc, theme::paper.withAlpha(0.6f));

    auto& look = player.camera.add<CameraLookAtEventTrigger>();
    look.hitLayer = {layers::kDefault, layers::kEvent};
    look.maxDistance = 2.6f;
    look.discription = text(controls, "prompt", at(align::center, {0, -52}, {520, 40}), {}, kOverScene);
    look.progressBarr = bar(controls, "hold bar", at(align::center, {0, -90}, {220, 14}));
    look.progressBarr->object().setActive(false);
    // This assignment replaces the whole list, so it has to come before the addButton calls, which
    // append their buttons to it.
    look.EventUI = {look.discription->object()};

    auto& limiter = player.hud.root->add<waitEventLimiter>();
    limiter.cameraLookAtEvent = look;
    // Both use buttons run the same EventAction on a click; they differ in the limiter method that
    // is told of the press and the release. The handlers outlive this call, so they copy the
    // method pointer, a parameter, and take references just to the two components.
    const auto addButton = [&](std::string name, const Place& place,
                               void (waitEventLimiter::*report)(bool)) -> Object& {
        Object& button = touchButton(controls, std::move(name), place, icons::hand).object();
        button.require<FP_Button>().defaultAlpha = 0.85f;
        auto& touch = PointerEvents::of(button);
        touch.down.connect(limiter, [&limiter, report](const PointerEvent&) { (limiter.*report)(true); });
        touch.up.connect(limiter, [&limiter, report](const PointerEvent&) { (limiter.*report)(false); });
        touch.click.connect(look, [&look](const PointerEvent&) { look.EventAction(); });
        look.EventUI.emplace_back(button);
        return button;
    };
    addButton("use left", at(align::bottomLeft, {40, 300}, Vec2(92)),
              &waitEventLimiter::LeftEventButtonPressed);
    addButton("use", at(align::bottomRight, {-156, 140}, Vec2(108)),
              &waitEventLimiter::RightEventButtonPressed)
        .add<KeyBinding>(Key::E);
}

void addPausePanel(PlayerParts& player) {
    const Dialog pause = player.hud.addPanel("pause panel", "Paused", {460, 350});
    // The rows below start at 80, so the first 80 units of the body stay free for whoever adds to
    // it through pauseBody.
    player.hud.pauseBody = pause.body;
    // The handler binds to the panel's object itself, not to the local Dialog, which is gone by
    // the time anyone clicks.
    player.hud.addMenuButton("pause", icons::pause, Key::Escape).clicked.connect([&root = pause.root] {
        root.setActive(true);
    });
    button(pause.body, "Resume", row(80), Emphasis::Primary).clicked.connect([&root = pause.root] {
        root.setActive(false);
    });
    // InfoItemHolder has to be on the root by now; buildPlayer adds it before it calls buildHud.
    button(pause.body, "Leave game", row(160), Emphasis::Danger)
        .clicked.connect(player.root->require<InfoItemHolder>(), &InfoItemHolder::Disconnect);
}

} // namespace

// Buttons line up from the corner to the left in the order of the calls. The first sits at x =
// -20, the second at -94 and the third at -168, which leaves 74 - 62 = 12 between neighbours.
Button& Hud::addMenuButton(const std::string& name, Texture icon, Key key) {
    constexpr float kSize = 62, kStride = 74;
    Button& made = iconButton(
        *common, name, at(align::topRight, {-20 - kStride * float(menuButtons++), -16}, Vec2(kSize)), icon);
    made.object().add<KeyBinding>(key);
    return made;
}

// The panel starts closed, and the caller opens it by activating the returned root, as the pause
// button does.
Dialog Hud::addPanel(const std::string& name, const std::string& titleKey, Vec2 size) const {
    const Dialog panel = dialog(*panels, name, titleKey, size);
    panel.root.setActive(false);
    makeModal(panel.root);

    // The button goes on the body's parent, so the body is left to the caller's rows.
    Button& close =
        iconButton(*panel.body.parent(), "close", at(align::topRight, {-14, -12}, Vec2(52)), icons::close);
    close.object().add<KeyBinding>(Key::Escape);
    close.clicked.connect([&root = panel.root] { root.setActive(false); });
    return panel;
}

void buildHud(PlayerParts& player) {
    Hud& hud = player.hud;
    hud.root = overlay(player.localOnly, "HUD").object();
    // Starts fully transparent. Later code reaches this image through healthIcon, and addAfterlife
    // switches its object off while the player is a spectator.
    player.health.healthIcon =
        image(*hud.root, "damage overlay", stretch(), bruisedEdges, kWhite.withAlpha(0));

    // One CanvasGroup spans the look pad, the controls and the common layer, so PointerCapture can
    // handle them as a unit. The panels must stay outside this group, or they would be blocked
    // along with what lies below them.
    Object& underPanels = group(*hud.root, "under panels").object();
    hud.root->add<PointerCapture>().controls = underPanels.add<CanvasGroup>();
    // Stays for spectators, because addAfterlife hands this same pad to the spectator camera.
    hud.lookPad = hideableGroup(underPanels, "look pad", false);
    hud.lookPad->require<Rect>().size.x = kLookPadWidth;
    ControllUISaveSystem::anchorLookPad(hud.lookPad->require<Rect>(), false);
    hud.controls = hideableGroup(underPanels, "controls", true);
    hud.common = hideableGroup(underPanels, "common", false);
    // Must stay greater than the 5 that addAutopilot gives its notice.
    constexpr int kAboveAnnouncements = 6;
    hud.panels = overlay(*hud.root, "panels", kAboveAnnouncements).object();

    // These three dereference the layers made above, so they come last. The pause button is the
    // first to call addMenuButton and therefore takes the corner itself.
    addWalking(player);
    addUsing(player);
    addPausePanel(player);
}

} // namespace content
