/*
 * Builds the announcements for each kind of day and stores them as events in the quota object.
 * addBanner makes a hidden plate and returns a wire that shows it, plays its sound and hides it
 * again; addDaySequences wraps such wires in host order and assigns them to the quota's fields.
 * The day on which the crew is fired takes a longer path through dismissal, which adds the ship's
 * door, a magnet outside it and a blackout. All of them share one overlay above the HUD.
 */
#include "content/economy/parts.h"
#include "content/kit/synth.h"
#include "content/kit/widgets.h"
#include "content/kit/wires.h"
#include "content/ship/ship.h"
#include "game/common/markers.h"
#include "game/economy/quota.h"

namespace content {
namespace {
using namespace synth;
using namespace widgets;

constexpr Voicing kIntercom{.range = 0, .volume = 0.7f};
constexpr float kBannerSeconds = 7;

Samples welcomeChime() {
    return melody("C4 E4 G4 C5 - -", 0.2f, chime, 1).room(0.8f).level(0.4f);
}

Samples dayChime() {
    return melody("G4 E4 - -", 0.32f, chime, 1).room(0.8f).level(0.4f);
}

Samples lastDayChime() {
    return melody("A4 Eb4 A4 Eb4 - -", 0.3f, chime, 1).room(0.8f).level(0.5f);
}

Samples fanfare() {
    return (melody("G4 C5 E5 G5 - E5 G5 - - -", 0.15f, pluck, 0.8f) +
            melody("C3 - G3 - C4 - - -", 0.3f, chime, 1))
        .room(0.9f)
        .level(0.55f);
}

Samples klaxon() {
    const Wave blast = (saw(0.8f, {150, 310, 300}) + square(0.8f, {75, 155, 150}) * 0.5f).lowPass(1300, 2);
    // Six blasts 1.2 s apart end at 5 * 1.2 + 0.8 = 6.8 s, before the echo, so the klaxon falls
    // silent as its banner goes at 7 s.
    return blast.fade(0.04f, 0.15f).repeated(6, 1.2f).room(0.7f).level(0.6f);
}

Samples escapingAir() {
    // Started when the door opens at 7.5 s, this lasts until 15.5 s, with a long fade that ends
    // just before the door shuts at 16 s.
    return (noise(8, 4).bandPass({2400, 900, 400}, 0.8f) + rumble(8, 90)).fade(0.1f, 5).level(0.75f);
}

// Both members refer to one banner already built on the screen: the caller fills the aside and
// decides which event the wire belongs to.
struct Banner {
    /// Right of the heading and the message, for a large number.
    Object& aside;
    Wire appear;
};

Banner addBanner(Builder screen, const std::string& headingKey, const std::string& messageKey, Color color,
                 Sound sound, float asideWidth = 0) {
    Object& hideable = group(screen, "banner holder").object();
    // The tag is on the outer holder, while the events switch the sheet inside it. Whatever acts
    // on the tag therefore works on a different object from the seven-second timer.
    hideable.add<UIToHideTag>().WhileUsingPc = true;
    Object& sheet =
        framedPlate(hideable, "day banner", at(align::top, {0, -110}, {680, 128}), theme::ink, color)
            .object();
    // The right margin grows by asideWidth, so a width of 110 keeps the words clear of the number.
    // With the default of 0 the aside still exists but has no width.
    Object& words =
        group(sheet, "words", stretch(theme::padding, 0, theme::padding + asideWidth, 0)).object();
    label(words, headingKey, row(10, 48),
          {.size = theme::headingText, .color = color, .typeface = Typeface::Bold});
    label(words, messageKey, row(56, 62), {.size = theme::smallText + 2, .color = theme::paper});
    sheet.setActive(false);
    return {group(sheet, "aside", at(align::right, {-theme::gap, 0}, {asideWidth, 110})).object(),
            runEvent(screen.event(show(sheet), playSound(sound, kIntercom),
                                  after(kBannerSeconds, {hide(sheet)})))};
}

/// Hides the reset, and is gone in time for the next crew's welcome.
Wire blackOutFor(Builder screen, float seconds) {
    // The cover darkens over 1.5 s, stays black until the given time and clears over another 1.5
    // s, after which it is hidden. The given time has to exceed 1.5 s, or the keys of the clip
    // would be out of order.
    constexpr float kFade = 1.5f;
    Object& cover = image(screen, "blackout", stretch(), nullptr, kBlack).object();
    label(cover, "Hiring a new crew...", at(align::center, {}, {900, 60}), {.size = theme::headingText});
    auto& fade = cover.add<CanvasGroup>();
    // The dial is the link between clip and cover: the clip animates a plain number, and the
    // callback writes it to the alpha. It holds a reference to the CanvasGroup, which must
    // therefore live as long as the dial is used.
    const SharedDial opacity = makeDial(0, [&fade](float alpha) { fade.alpha = alpha; });
    cover.add<Animator>().addState(
        "dark", Clip().value(opacity, {{0, 0}, {kFade, 1}, {seconds, 1}, {seconds + kFade, 0}}));
    cover.setActive(false);
    return runEvent(screen.event(show(cover), after(seconds + kFade, {hide(cover)})));
}

/// The company takes its property back: the door opens, and out it all goes.
Wires dismissal(const ShipParts& ship, Builder screen) {
    // Seconds from the start of the dismissal. The banner leaves at 7, the door opens at 7.5, the
    // screen is fully black at 15, and the door shuts at 16, when nobody can see it.
    constexpr float kDoorOpens = 7.5f, kDarkFalls = 13.5f, kDoorShuts = 16;
    // Far outside the ship and a little above it. It starts hidden and is shown on the host alone,
    // half a second after the door is told to open, so nothing is pulled against a closed door.
    const Builder magnet = ship.root.child("void", {0, 6, -50}).hidden();
    magnet.add<ItemMagnet>().attractionStrength = 11;
    const Banner fired =
        addBanner(screen, "You are fired", "The quota was not met. The company keeps everything.",
                  theme::danger, klaxon);
    return {fired.appear,
            after(kDoorOpens, {playSound(escapingAir, kIntercom), shakeCamera(4, 0.04f),
                               ifHost({action<ActionCallOpenDoorEvent>(), after(0.5f, {show(magnet)})})}),
            after(kDarkFalls, {blackOutFor(screen, quota::kSecondsToReset - kDarkFalls)}),
            after(kDoorShuts, {hide(magnet), ifHost({runEvent(ship.door.closeForAll)})})};
}

} // namespace

void addDaySequences(const ShipParts& ship, quota& cycle) {
    constexpr int kAboveHud = 3;
    constexpr float kNumberWidth = 110;
    const Builder screen = ship.root.on(overlay(ship.root, "announcements", kAboveHud).object());
    // Turns a list of wires into an event on the overlay, run in host order so that the crew sees
    // the same announcement.
    const auto forAll = [&](const Wires& wires) -> Event& { return screen.event(inHostOrder(wires)); };

    cycle.firstDay = forAll({addBanner(screen, "Your first day",
                                       "Choose a moon at the terminal, then hold the lever. "
                                       "Sell what you find at the company building.",
                                       theme::amber, welcomeChime)
                                 .appear});
    // Kept in a variable, unlike the other banners, because its aside is needed below for the
    // number of days left.
    const Banner regular = addBanner(screen, "Days left", "The company pays more as the deadline nears.",
                                     theme::amber, dayChime, kNumberWidth);
    cycle.daysLeftReminderText =
        text(regular.aside, "days left", stretch(), {}, {.size = 80, .typeface = Typeface::Bold});
    cycle.regularDay = forAll({regular.appear});
    cycle.lastDay = forAll(
        {addBanner(screen, "The quota is due", "Fly to the company building and sell. Today it pays in full.",
                   theme::danger, lastDayChime)
             .appear});
    cycle.quotaDone = forAll(
        {addBanner(screen, "Quota met", "The company is content, and expects more.", theme::good, fanfare)
             .appear});
    cycle.firedDay = forAll(dismissal(ship, screen));
}

} // namespace content
