/*
 * Adds the scanner: a button that sends a wave across the screen, labels for what was found and a
 * plate with the total. addScanner puts ScanForItems on a group of the controls layer and hands it
 * the pieces made by the helpers: a template for the labels, the total's text and an event that
 * plays the sweep with its sound. The button and its keys call Scan, and the animator takes care
 * of showing and hiding the wave and the plate.
 */
#include "content/avatar/equipment.h"
#include "content/avatar/player.h"
#include "content/kit/paint.h"
#include "content/kit/sounds.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "game/items/scanner.h"

namespace content {
namespace {
using namespace widgets;

constexpr float kRange = 20;

Samples ping() {
    using namespace synth;
    // The chime enters after 0.12 s, while the rising tone of 0.25 s is still sounding, so the two
    // overlap.
    return (sine(0.25f, {500, 1500}).fade(0.03f, 0.15f) * 0.4f + chime(0.5f, 1560).after(0.12f))
        .echo(0.16f, 0.3f)
        .level(0.35f);
}

/// A bright rim with a glow trailing inside it.
Bitmap wavefront() {
    return paint(256, [](Vec2 uv) {
        // The radius is 1 at the middle of a side. The trail rises from 0.6 to 0.97 and is cubed
        // to keep the inside faint: at 0.785 it is 0.5, which gives an opacity of 0.125. The last
        // factor takes the rim from full at 0.97 to nothing at 1.
        const float radius = 2 * distance(uv, Vec2(0.5f)), trail = fractionBetween(0.6f, 0.97f, radius);
        return kWhite.withAlpha(trail * trail * trail * fractionBetween(1, 0.97f, radius));
    });
}

void buildLabel(Object& root) {
    auto& tag = root.add<ItemsStatUI>();
    root.add<Rect>().size = Vec2(26);
    image(root, "spot", stretch(), icons::thickRing, theme::paper);
    // The card's width comes from the tag, so the tag must be added first. The offset of 32 lifts
    // the card clear of the spot, which is 26 high.
    tag.backgroundImage = image(root, "card", at(align::bottom, {0, 32}, {tag.panelWidth, 80}), theme::plate);
    tag.backgroundImage->border = theme::plateBorder;

    Object& card = tag.backgroundImage->object();
    const TextStyle line{.size = 17, .color = theme::ink};
    tag.titleTMP =
        text(card, "title", row(4, 30, 8), {}, {.size = 21, .color = theme::ink, .typeface = Typeface::Bold});
    tag.mainTextTMP = text(card, "middle", row(31, 23, 8), {}, line);
    tag.bottomTextTMP = text(card, "bottom", row(52, 23, 8), {}, line);
    tag.titeleDown = -14;
}

/// On a plate of its own, since the label of whatever lies ahead on the horizon comes up just where it is.
Text& addTotal(Object& screen) {
    // addSweep reaches this plate as the parent of the returned text, so the text must remain its
    // direct child.
    Object& plate = framedPlate(screen, "total plate", at(align::top, {0, -84}, {300, 52}),
                                theme::ink.withAlpha(0.72f), theme::good.withAlpha(0.6f))
                        .object();
    return text(plate, "total", stretch(), {}, {.size = theme::headingText, .color = theme::good});
}

Animator& addSweep(Object& screen, Text& total) {
    constexpr float kSweepTime = 0.6f, kTotalTime = 3;
    Image& wave = image(screen, "sweep", at(align::center, {}, Vec2(1600)), wavefront, theme::good);
    Object& plate = *total.object().parent();
    wave.object().setActive(false);
    plate.setActive(false);
    // The clip animates a plain number, and this dial writes it into the alpha of the wave's
    // colour.
    const SharedDial opacity = makeDial(0, [&wave](float alpha) { wave.color.a = alpha; });

    auto& animator = screen.add<Animator>();
    animator.addState("rest");
    // The wave grows evenly from 5 % to its full 1600 in 0.6 s, so at 0.3 s it is 0.525 * 1600 =
    // 840 wide. The plate outlasts it and goes off at 3 s. The trigger's name must match the one
    // that addScanner fires.
    animator
        .addState("scan", Clip()
                              .scale(wave.object(), {{0, Vec3(0.05f)}, {kSweepTime, Vec3(1)}}, Ease::Linear)
                              .value(opacity, {{0, 0.7f}, {kSweepTime, 0}})
                              .activity(wave.object(), {{0, true}, {kSweepTime, false}})
                              .activity(plate, {{0, true}, {kTotalTime, false}}))
        .onTrigger("scan", 0);
    return animator;
}

} // namespace

void addScanner(PlayerParts& player) {
    Builder screen = player.root.on(group(*player.hud.controls, "scanner").object());
    // Being the first child puts the wave and the labels behind the buttons and slots of the same
    // layer.
    screen->setSiblingIndex(0);
    auto& scanner = screen.add<ScanForItems>();
    scanner.scanDistance = kRange;
    scanner.layerMask = {layers::kDefault, layers::kPlayer};
    scanner.startPoint = player.head;
    // A template, not an object: buildLabel runs when a label is made from it.
    scanner.itemInfoUIPrefab = {"scan label", buildLabel};
    scanner.parentForUIStats = group(screen, "labels").object();
    scanner.totalAmount = addTotal(screen);
    scanner.errorScanAudio = screen.sound(sounds::error, {.range = 0, .volume = 0.5f});
    // Reads totalAmount, which therefore has to be set above.
    scanner.scanEvent =
        screen.event(trigger(addSweep(screen, *scanner.totalAmount), "scan"), playSound(ping, {.range = 0}));

    Button& scan =
        iconButton(*player.hud.controls, "scan", at(align::bottomRight, {-40, 288}, Vec2(84)), icons::scan);
    scan.clicked.connect(scanner, &ScanForItems::Scan);
    scan.object().add<KeyBinding>(Key::MouseRight);
    scan.object().add<KeyBinding>(Key::Q);
}

} // namespace content
