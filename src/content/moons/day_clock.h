#pragma once

#include "content/moons/destination.h"

namespace game {
class DayCycle;
}

namespace content {

struct DayClock {
    DayCycle& cycle;
    /// Brings the clock up on this phone's screen for a while.
    Event& showTime;
};

/// The clock on the HUD, the evening's warnings and the departure at midnight.
DayClock addDayClock(const Destination& destination);

} // namespace content
