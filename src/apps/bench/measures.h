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
/// The host's longest frame, without drawing, while it generates the largest facility; the worst of two.
double generateWorstFrameMs();

/// A walk through the largest facility and one across the largest moon, with monsters in view.
struct Walks {
    double facilityFps = 0, outdoorFps = 0;
    /// Of the worst frames.
    double draws = 0, triangles = 0;
    double peakMegabytes = 0;
};
/// Taken once, on first use.
const Walks& walks();
/// Six players of one game.
struct Crowd {
    /// The host without drawing: six walking players, the largest facility and one of every monster.
    double hostFrameMsP99 = 0;
    /// UDP payload to one client, with six walking players and six moving monsters.
    double downBytesPerSecond = 0;
    /// The same with everybody standing on the ship.
    double idleBytesPerSecond = 0;
};
/// Taken once, on first use.
const Crowd& crowd();
/// The frame in which a guest leaves a game whose host no longer answers, as a relay that is stopped does.
double leaveFrameMs();
/// From the start of a fresh process to its first menu frame; the median of three.
double menuMs();
/// What that process is started with, and what it then does.
inline constexpr std::string_view kOpenMenuOption = "--open-menu";
void openMenu();

struct Measure {
    std::string_view name;
    double (*take)();
};

inline constexpr Measure kMeasures[] = {
    // The walks come first, so that the peak of memory is theirs.
    {"fps_facility", [] { return walks().facilityFps; }},
    {"fps_outdoor", [] { return walks().outdoorFps; }},
    {"draws_max", [] { return walks().draws; }},
    {"triangles_max", [] { return walks().triangles; }},
    {"peak_rss_mb", [] { return walks().peakMegabytes; }},
    {"host_frame_ms_p99", [] { return crowd().hostFrameMsP99; }},
    {"net_down_bytes_per_s", [] { return crowd().downBytesPerSecond; }},
    {"net_idle_bytes_per_s", [] { return crowd().idleBytesPerSecond; }},
    {"menu_ms", menuMs},
    {"relay_rooms_held", relayRoomsHeld},
    {"voice_delay_ms", voiceDelayMs},
    {"generate_worst_frame_ms", generateWorstFrameMs},
    {"leave_frame_ms", leaveFrameMs},
};

/// Seconds on a steady clock.
double now();
void sleepUntil(double time);
/// The value that `share` of the others do not exceed. Throws when there are none.
double percentile(std::vector<double> values, double share);

} // namespace bench
