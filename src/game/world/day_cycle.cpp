/*
 * The host adds minutes to the synced `tik`, and its change hook drives the rest: the minute text
 * on every change, and the hour text, am or pm and the day events when the hour differs from the
 * last one begun. A separate action hides the clock.
 */
#include "game/world/day_cycle.h"

#include "game/crew/spectator.h"

namespace game {
namespace {

constexpr int kMinutesPerHour = 60, kNoon = 12, kMidnight = 24;

/// The clock counts on past midnight, to 24 and 25; what it shows is a reading of a 12-hour dial.
int onTheDial(int hour) {
    const int twelve = hour % kNoon;
    return twelve == 0 ? kNoon : twelve;
}

} // namespace

Routine DayCycle::advance() {
    while (true) {
        tik += tikInterval;
        co_await seconds(delayInSeconds);
    }
}

void DayCycle::onTikChange(int, int minutes) {
    // At 246 minutes, 246 / 60 + 8 is hour 12, shown as 12:06 pm. `lastHour` starts at 0, below
    // any hour of the day, so the first change begins one.
    if (const int hour = minutes / kMinutesPerHour + START_HOUR; hour != lastHour) beginHour(hour);
    minuteText->text = fmt::format("{:02}", minutes % kMinutesPerHour);
    OnTikChanged(minutes);
}

void DayCycle::beginHour(int hour) {
    hourText->text = fmt::format("{:02}", onTheDial(hour));
    dayStateText->text = hour % kMidnight < kNoon ? "am" : "pm";
    for (const Ref<DayEvent>& event : dayEvents) {
        if (event->HourWhenEventStart != hour) continue;
        if (showTimeEvent) showTimeEvent->Action();
        if (event->TimeEvent) event->TimeEvent->Action();
    }
    lastHour = hour;
    OnHourChanged(hour);
}

void ActionHideClock::StartAction() {
    if (find<SpectatorController>())
        canvas->setActive(false);
    else
        wait.run(hideLater());
}

Routine ActionHideClock::hideLater() {
    co_await seconds(delay);
    callIfSet(hideClockEvent);
}

} // namespace game
