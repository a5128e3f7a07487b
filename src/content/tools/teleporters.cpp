/*
 * Builds two booths against opposite walls of the ship, one that brings a chosen player back and
 * one that sends its user into the facility, and paints their shop icons. Both come from addBooth,
 * which returns a hidden root and the places where controls and effects attach. The inbound booth
 * runs on a timeline: the press picks the target and starts the shimmer, and the target moves
 * kLockOn seconds later. The outbound booth acts at once, if there is a destination. The icons
 * reuse the look of the pad, so a change to it shows in both.
 */
#include "content/items/look.h"
#include "content/kit/fixtures.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "content/ship/ship.h"
#include "content/tools/tools.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/common/localization.h"
#include "game/common/object_actions.h"
#include "game/economy/teleporter.h"
#include "game/items/item_actions.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;

constexpr Color kInbound = rgb(0x58d0ff), kOutbound = rgb(0xff7a30);
/// From the press until the target moves.
constexpr float kLockOn = 3;
/// Where the controls are, from the middle of the pad; the wall is behind both, towards +z.
constexpr float kPanelAside = 1.15f, kToWall = 0.8f;

Samples lockOn() {
    // The triangle runs about 3:2 above the sine throughout, as in 270 over 180 and 1870 over
    // 1250. Both last kLockOn, so the sound ends when the target moves; change the delay through
    // the constant to keep them together.
    const Wave rising = sine(kLockOn, {180, 320, 1250}) + triangle(kLockOn, {270, 485, 1870}) * 0.5f;
    return rising.tremolo({5, 26}, 0.7f).fade(0.6f, 0.05f).level(0.45f);
}

Samples discharge() {
    return (thud(0.4f, 70) + sine(0.5f, {1900, 240}).decay(0.5f) * 0.6f + crackle(0.6f, {400, 20}) * 0.5f)
        .room(0.7f)
        .level(0.7f);
}

Look describePad(Color color) {
    Look look{.iconTurn = {-15, 25, 0}};
    // Keep the base as the first part: addBooth takes parts.front() as the shape that blocks.
    look.add(lathe({{0.75f, 0}, {0.66f, 0.1f}, {0, 0.1f}}, 8), darkSteel);
    // The ring lies 0.005 above the top of the base, so that the two surfaces do not coincide and
    // flicker.
    look.add(lathe({{0.56f, 0.105f}, {0.46f, 0.105f}}, 8), glowing(color));
    look.add(lathe({{0, 2.34f}, {0.6f, 2.34f}, {0.7f, 2.46f}, {0.3f, 2.7f}}, 8), steel);
    look.add(lathe({{0, 2.22f}, {0.4f, 2.335f}}, 8), glowing(color));
    look.add(slab({-0.22f, 0, 0.58f}, {0.22f, 2.5f, kToWall}), darkSteel);
    // Six strips from 0.6 up in steps of 0.26 end at 1.9, within the column's height of 2.5, and
    // sit 0.005 in front of its face.
    look.add(plate({0.26f, 0.07f}).at({0, 0.6f, 0.575f}).row(6, kUp * 0.26f), glowing(color));
    return look;
}

Bitmap paintBeam(Color color) {
    Look look = describePad(color);
    // Added to a copy of the look for the icon alone, so the booth in the ship has no solid beam.
    // Centred at 1.15 and 2.1 tall, it fills the gap from the base at 0.1 to the canopy's glow at
    // 2.22.
    look.add(cone(0.5f, 0.3f, 2.1f, 8).at(kUp * 1.15f), glowing(color));
    return paintIcon(look);
}

/// Motes that rise around somebody whose middle is at the holder's origin.
void addShimmer(Builder holder, Color color) {
    // One unit below the middle is about where the feet are. The turn of -90 about x points the
    // emitter's forward axis up.
    auto& motes = holder.child("motes", kDown, {-90, 0, 0}).add<ParticleSystem>();
    motes.shape = ParticleSystem::Shape::Cone;
    // Simulated in the holder's space, so the motes follow somebody who walks during the lock-on.
    motes.inWorldSpace = false;
    motes.radius = 0.6f;
    motes.coneAngle = 0;
    motes.rate = 110;
    motes.lifetime = {0.6f, 1};
    motes.speed = {1.4f, 2.4f};
    motes.size = {0.04f, 0.08f};
    motes.stretch = 0.1f;
    motes.startColor = motes.endColor = color;
    motes.material.blend = Blend::Additive;
    holder.lamp({}, color, 4.5f, 0.9f).baked = false;
}

void buildTargetShimmer(Builder& root) {
    root.add<KeepZeroRotation>();
    addShimmer(root, kInbound);
    const Wire vanish = action<ActionDestroyGameObjects>([&](auto& made) { made.targets = {root}; });
    // Starts by itself and removes the whole object after 3.4 s, which is 0.4 s after the lock-on
    // sound has ended.
    root.event(playSound(lockOn, {.range = 16}), after(kLockOn + 0.4f, {vanish})).actionOnStart = true;
}

// What addBooth hands back, so that each teleporter can add its own controls and logic to the same
// frame.
struct Booth {
    Builder root;
    /// On the wall beside the pad, at the height of the chest.
    Builder panel;
    /// A standing player's middle.
    Builder middle;
    // Hidden until a teleport shows it, and hidden again by a timer or when the booth is disabled.
    Builder shimmer;
};

/// `side` is -1 for the left wall and 1 for the right. The panel is on the side towards the door.
Booth addBooth(Builder ship, std::string name, float side, Color color) {
    // Turning by 90 * side points local +z at the wall on either side. The pad stands kToWall from
    // that wall, so the back of its column, at z = kToWall, just touches it.
    const Builder root =
        ship.child(std::move(name), {side * (hull::kHalfWidth - kToWall), 0, -3.55f}, {0, 90 * side, 0})
            .hidden();
    const Look pad = describePad(color);
    for (const auto& [shape, material] : pad.parts) root.shape(shape, material);
    // The base alone becomes the blocker; the other parts of the pad are just drawn.
    root.surface(surfaces::metal).blocker(pad.parts.front().shape);

    // The two booths are turned opposite ways, which reverses their local x. Multiplying by `side`
    // undoes that, and both panels end up towards the same end of the ship.
    const Builder panel = root.child("panel", {side * kPanelAside, 1.45f, kToWall - 0.14f});
    root.shape(slab({-0.42f, -0.42f, 0}, {0.42f, 0.45f, 0.14f}).at(panel->localPosition()), darkSteel);
    root.shape(plate({0.74f, 0.32f}).at(panel->localPosition() + Vec3{0, 0.24f, -0.005f}), rubber);
    const Builder middle = root.child("arrival point", kUp * 1.15f),
                  shimmer = middle.child("shimmer").hidden();
    addShimmer(shimmer, color);
    return {root, panel, middle, shimmer};
}

WorldText& addCaption(Builder panel, const std::string& key, Color color) {
    WorldText& caption =
        fixtures::lettering(panel.child("caption", {0, 0.24f, -0.012f}), key, {0.7f, 0.3f}, color);
    caption.size = 0.11f;
    return caption;
}

SelectTargetToTeleport& addSelector(const Booth& booth) {
    auto& selector = booth.root.add<SelectTargetToTeleport>();
    WorldText& display = addCaption(booth.panel, selector.targetTextKey, kInbound);
    // The selector writes it, name and all.
    display.object().require<LocalizedText>().meshText = nullptr;
    selector.targetText = display;

    const auto addArrow = [&](std::string name, float side, void (SelectTargetToTeleport::*step)()) {
        const Vec3 place{0.27f * side, -0.18f, 0};
        // Drawn pointing towards +x. Scaling x by `side` turns the left one round, so one outline
        // serves both arrows.
        const Shape arrow = prism({{-0.06f, 0.08f}, {0.08f, 0}, {-0.06f, -0.08f}}, 0.06f);
        // The arrow is drawn on the root, so the panel's position is added; the handle below is a
        // child of the panel and takes `place` as it is.
        booth.root.shape(arrow.scaled({side, 1, 1}).at(booth.panel->localPosition() + place), amberGlow);
        booth.panel.child(std::move(name), place)
            .handle({0.24f, 0.3f, 0.16f})
            .usable("Change target", {playSound(sounds::buttonPress, {.range = 10}), call(selector, step)});
    };
    addArrow("previous target", -1, &SelectTargetToTeleport::LeftButton);
    addArrow("next target", 1, &SelectTargetToTeleport::RightButton);
    return selector;
}

} // namespace

Builder addTeleporter(const ShipParts& ship) {
    const Booth booth = addBooth(ship.root, "Teleporter", -1, kInbound);
    auto& beam = booth.root.add<TeleportToShip>();
    beam.targetToTeleportSelector = addSelector(booth);
    beam.localDropAllItemsEvent = booth.root.event(action<ActionDropAllItems>());
    beam.destinationPoint = booth.middle;
    beam.selectedTargetParticle = templateOf<buildTargetShimmer>("teleport shimmer");

    const Builder knob = booth.panel.child("teleport button", kDown * 0.18f);
    auto& button = knob.add<TeleporterButton>();
    fixtures::pushButton(knob, greenGlow, "Teleport to the ship",
                         {call(button, &TeleporterButton::UseButton)});
    // A lid, which the look meets before the button.
    const Builder lid = knob.child("teleporter cooldown", {0, 0, -0.03f}).hidden().handle({0.3f, 0.3f, 0.2f});
    lid.shape(box({0.2f, 0.2f, 0.1f}), hazardStripes);
    button.delayEvent = lid.usable("", {playSound(sounds::error, {.range = 0})});
    // At 0 s the target is selected and the shimmer and sound start, at 3 s the target is moved
    // with the discharge, and at 3.6 s the shimmer goes. SelectTarget has to come first, as
    // TeleportTarget acts on its choice.
    button.useTeleporter = booth.root.event(
        call(beam, &TeleportToShip::SelectTarget), show(booth.shimmer), playSound(lockOn, {.range = 14}),
        after(kLockOn, {call(beam, &TeleportToShip::TeleportTarget), playSound(discharge)}),
        after(kLockOn + 0.6f, {hide(booth.shimmer)}));
    // A booth switched off in mid-teleport could miss the timed hide, and would then come back
    // with its shimmer still on.
    booth.root.event(hide(booth.shimmer)).actionsOnDisable = true;
    return booth.root;
}

Builder addInverseTeleporter(const ShipParts& ship) {
    const Booth booth = addBooth(ship.root, "Inverse teleporter", 1, kOutbound);
    addCaption(booth.panel, "One way only", kOutbound);
    const Wire send = action<ActionTeleportPlayerInDungeon>(
        [&](auto& made) { made.dropAllItemsAction = booth.root.add<ActionDropAllItems>(); });
    // The part the others should notice. The quieter discharge, the camera shake and the departure
    // in `leave` are for the user alone.
    const Wire flash =
        onEveryPeer({show(booth.shimmer), playSound(discharge), after(1.2f, {hide(booth.shimmer)})});
    Event& leave = booth.root.event(flash, playSound(discharge, {.range = 0, .volume = 0.6f}),
                                    shakeCamera(0.6f, 0.05f), send);
    // The exact opposite of the first condition on the button, so a press either leaves or sounds
    // the error.
    const auto isOutOfRange = [](Runtime& runtime) {
        return !ActionTeleportPlayerInDungeon::hasDestination(runtime);
    };
    fixtures::pushButton(booth.panel.child("inverse button", kDown * 0.18f), redGlow,
                         "Teleport into the facility",
                         {when(ActionTeleportPlayerInDungeon::hasDestination, {runEvent(leave)}),
                          when(isOutOfRange, {playSound(sounds::error, {.range = 0})})});
    booth.root.event(hide(booth.shimmer)).actionsOnDisable = true;
    return booth.root;
}

Bitmap teleporterIcon() {
    return paintBeam(kInbound);
}

Bitmap inverseTeleporterIcon() {
    return paintBeam(kOutbound);
}

} // namespace content
