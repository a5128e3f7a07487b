#pragma once

#include <string_view>
#include <vector>

/// To add a measure, write its function in a file of its own in this folder and list it here.
namespace bench {

/// Full rooms at game traffic that the relay carries with nothing lost and under 5 ms added at the 99th
/// percentile.
double relayRoomsHeld();
/// From one joiner's microphone, through the relay and the host, into another's mix; the median.
double voiceDelayMs();
/// The host's longest frame, without drawing, while it generates the largest facility; the worst of three.
double generateWorstFrameMs();

struct Measure {
    std::string_view name;
    double (*take)();
};

inline constexpr Measure kMeasures[] = {
    {"relay_rooms_held", relayRoomsHeld},
    {"voice_delay_ms", voiceDelayMs},
    {"generate_worst_frame_ms", generateWorstFrameMs},
};

/// Seconds on a steady clock.
double now();
void sleepUntil(double time);
/// The value that `share` of the others do not exceed. Throws when there are none.
double percentile(std::vector<double> values, double share);

} // namespace bench
