#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"
#include "game/common/event.h"

namespace game {

class DayEvent : public Component {
public:
    Ref<Event> TimeEvent;
    int HourWhenEventStart = 0;
};

/// A moon's clock. The host advances it; every peer shows it and runs the events of the hour.
class DayCycle : public Networked {
public:
    static constexpr int START_HOUR = 8;
    /// The clock itself runs on past it.
    static constexpr int END_HOUR = 24;

    Signal<int> OnTikChanged;
    /// The first time that a peer hears of the clock counts as a change of the hour.
    Signal<int> OnHourChanged;

    std::vector<Ref<DayEvent>> dayEvents;
    /// Runs before each day event.
    Ref<Event> showTimeEvent;
    float delayInSeconds = 2.5f;
    int tikInterval = 3;
    Ref<Text> hourText;
    Ref<Text> minuteText;
    Ref<Text> dayStateText;
    /// Game minutes since the day began.
    Synced<int> tik{this, 0, &DayCycle::onTikChange};

    float DelayBetweenTiks() const { return delayInSeconds; }

private:
    void onStartServer() override { run(advance()); }
    void onStartClient() override { OnTikChanged(tik); }
    Routine advance();
    void onTikChange(int before, int minutes);
    void beginHour(int hour);

    int lastHour = 0;
};

/// Hides the clock after a while, or at once for a spectator.
class ActionHideClock : public PlainAction {
public:
    float delay = 10;
    Ref<Event> hideClockEvent;
    Ref<Object> canvas;

    void StartAction() override;

private:
    Routine hideLater();

    RoutineSlot wait{this};
};

} // namespace game
