/*
 * Builds simple body shapes and looping swings from a few numbers; each function works from its
 * arguments alone.
 */
#include "content/monsters/anatomy.h"

namespace content {

Shape limb(const std::vector<Vec3>& joints, float radius, float tipRadius, int sides) {
    const auto radiusAt = [&](std::size_t joint) {
        // Three joints get the shares 0, 0.5 and 1. With fewer than two, the loop below never
        // runs, so there is no division by zero and the shape stays empty.
        return blend(radius, tipRadius, float(joint) / float(joints.size() - 1));
    };
    Shape rods;
    for (std::size_t i = 1; i < joints.size(); ++i)
        rods += rod(joints[i - 1], joints[i], radiusAt(i - 1), sides, radiusAt(i));
    return rods;
}

Shape fang(Vec3 base, Vec3 tip, float radius) {
    return lathe({{radius, 0}, {0, distance(base, tip)}}, 3).turned(turnBetween(kUp, tip - base)).at(base);
}

Shape bead(Vec3 center, float radius) {
    return lathe({{0, -radius}, {radius, 0}, {0, radius}}, 4).at(center);
}

Keys<Vec3> sway(float period, Vec3 amplitude, float phase, Vec3 middle, Vec3 across) {
    constexpr int kKeys = 8;
    Keys<Vec3> keys;
    // Nine keys for eight steps: the last repeats the first pose one period later, so the loop
    // closes without a jump.
    for (int i = 0; i <= kKeys; ++i) {
        const float share = float(i) / kKeys, angle = 2 * kPi * (share + phase);
        keys.push_back({period * share, middle + amplitude * std::sin(angle) + across * std::cos(angle)});
    }
    return keys;
}

} // namespace content
