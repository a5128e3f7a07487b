/*
 * Runs a moon's day: a clock face on the HUD, one event for each hour, and the wires that hang
 * warnings and the departure on some of them. `addDayClock` makes the `DayCycle` first, since the
 * face's texts and the events are stored in it. The hourly events must exist before any wires can
 * be added to them. Face and notices start hidden and share one screen, so its hiding tag covers
 * them all.
 */
#include "content/moons/day_clock.h"

#include "content/kit/synth.h"
#include "content/kit/widgets.h"
#include "content/kit/wires.h"
#include "game/common/markers.h"
#include "game/world/day_cycle.h"

namespace content {
namespace {
using namespace synth;
using namespace widgets;

constexpr int kEveningHour = 18;
constexpr float kNoticeSeconds = 8;

Samples eveningBell() {
    return melody("E4 B3 G3 - E3 - -", 0.45f, chime, 1.5f).room(1.5f, 0.4f).level(0.4f);
}

Samples departureHorn() {
    // The two pitches are a minor third apart, which gives the horn its uneasy sound.
    const Wave blast = (saw(0.9f, 147) + saw(0.9f, 175)).lowPass(900, 2).fade(0.06f, 0.2f);
    return blast.repeated(3, 1.2f).room(1.2f, 0.35f).level(0.55f);
}

Object& addFace(Object& screen, DayCycle& cycle) {
    Object& face = group(screen, "clock", at(align::top, {0, -14}, {176, 56})).object();
    framedPlate(face, "plate", stretch(), theme::ink.withAlpha(0.72f), theme::dimAmber);
    // Hours, colon and minutes get boxes of fixed width, so a change of digits moves nothing else.
    // The return type is spelled out because a lambda would otherwise return by value, and the
    // cycle needs the very text on the screen.
    const auto digits = [&](std::string name, float x, float width, std::string content) -> Text& {
        return text(face, std::move(name), at(align::left, {x, 0}, {width, 52}), std::move(content),
                    {.size = theme::headingText, .typeface = Typeface::Bold});
    };
    cycle.hourText = digits("hour", 14, 48, "08");
    digits("colon", 58, 16, ":");
    cycle.minuteText = digits("minute", 70, 48, "00");
    cycle.dayStateText =
        text(face, "day state", at(align::left, {120, -4}, {44, 32}), "am", {.color = theme::paper});
    face.setActive(false);
    return face;
}

/// Shows the words below the clock for a while.
Wires notice(Object& screen, const std::string& key, Color color, Sound sound) {
    // The clock's plate ends 70 below the top edge, 14 + 56, so 84 leaves a small gap. Each call
    // makes a banner of its own.
    Object& banner = group(screen, "notice", at(align::top, {0, -84}, {620, 76})).object();
    framedPlate(banner, "plate", stretch(), theme::ink, color);
    label(banner, key, stretch(theme::gap, 4, theme::gap, 4), {.color = color, .typeface = Typeface::Bold});
    banner.setActive(false);
    return {show(banner), playSound(sound, {.range = 0}), after(kNoticeSeconds, {hide(banner)})};
}

} // namespace

DayClock addDayClock(const Destination& destination) {
    const Builder clock = destination.rules.child("day clock");
    auto& cycle = clock.add<DayCycle>();
    Object& screen = overlay(destination.scene, "day screen").object();
    screen.add<UIToHideTag>().WhileUsingPc = true;
    Object& face = addFace(screen, cycle);

    // Made before `showTimeEvent`, whose action needs it to put the face away again.
    Event& hideFace = clock.event(hide(face));
    cycle.showTimeEvent = clock.event(show(face), action<ActionHideClock>([&](auto& made) {
                                          made.canvas = face;
                                          made.hideClockEvent = hideFace;
                                      }));

    // Works only once the loop below has filled `dayEvents`, and only for hours from `START_HOUR`
    // to `END_HOUR`: nothing checks the index.
    const auto eventAt = [&](int hour) -> Event& {
        return *cycle.dayEvents[hour - DayCycle::START_HOUR]->TimeEvent;
    };
    // Has to go up in steps of one from `START_HOUR`, as an event's place in the list is its hour
    // less `START_HOUR`. The last hour is included because the departure hangs on it.
    for (int hour = DayCycle::START_HOUR; hour <= DayCycle::END_HOUR; ++hour) {
        auto& event = clock.add<DayEvent>();
        event.HourWhenEventStart = hour;
        event.TimeEvent = clock.event();
        cycle.dayEvents.emplace_back(event);
    }
    clock.extend(eventAt(kEveningHour), notice(screen, "Night is falling.", theme::amber, eveningBell));
    // The words are fixed while the hours follow `END_HOUR`, so a change of that constant calls
    // for new words here.
    clock.extend(eventAt(DayCycle::END_HOUR - 2),
                 notice(screen, "The ship leaves at midnight!", theme::danger, departureHorn));
    clock.extend(eventAt(DayCycle::END_HOUR - 1),
                 notice(screen, "One hour until the ship leaves!", theme::danger, departureHorn));
    // The host alone asks for the take-off, so the request isn't made once per peer.
    clock.extend(eventAt(DayCycle::END_HOUR), {ifHost({runEvent(destination.sendHome)})});
    // Hangs on the take-off itself and not on an hour, so an early departure by the lever is
    // announced too.
    clock.extend(destination.takingOff, notice(screen, "The ship is leaving.", theme::amber, departureHorn));
    return {cycle, *cycle.showTimeEvent};
}

} // namespace content
