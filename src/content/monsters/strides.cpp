/*
 * Turns a few numbers into evenly timed keys for legs and bodies. The clip's length must be set
 * before a step or a sway is added, as their key times are shares of it.
 */
#include "content/monsters/strides.h"

namespace content {

void addStride(Clip& clip, const JointedLeg& leg, float phase, float swing, float lift) {
    constexpr int kKeys = 12;
    Keys<Vec3> hip, knee;
    for (int i = 0; i <= kKeys; ++i) {
        const float share = float(i) / kKeys, cycle = 2 * kPi * (share - phase);
        // The leg lifts only while the sine is negative, the half step before landing. With phase
        // 0 the lift peaks at share 0.75, and the foot lands at 0 or 1 with the hip swung fully to
        // one side.
        const float fold = leg.kneeSide * lift * std::max(0.0f, -std::sin(cycle));
        hip.push_back({share * clip.length(), kRight * (fold - swing * std::cos(cycle))});
        knee.push_back({share * clip.length(), kRight * (-2 * fold)});
    }
    clip.turn(leg.hip, hip).turn(leg.knee, knee);
}

void addFolding(Clip& clip, const JointedLeg& leg, const Keys<float>& angles) {
    Keys<Vec3> hip, knee;
    for (const auto& [time, angle] : angles) {
        hip.push_back({time, kRight * (leg.kneeSide * angle)});
        knee.push_back({time, kRight * (-2 * leg.kneeSide * angle)});
    }
    clip.turn(leg.hip, hip).turn(leg.knee, knee);
}

Keys<Vec3> swaying(const Clip& clip, int times, Vec3 reach, Vec3 middle) {
    Keys<Vec3> keys;
    for (int i = 0; i <= 2 * times; ++i)
        keys.push_back({clip.length() * float(i) / float(2 * times), middle + (i % 2 ? -reach : reach)});
    return keys;
}

} // namespace content
