/*
 * Evaluates a curve by finding the two keys around a time and blending their values.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

#include <algorithm>

namespace engine {

Curve Curve::eased(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.eased_ = true;
    return curve;
}

float Curve::operator()(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than `time`, so where two keys share a time, the second
    // wins there.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end()) return last.value;
    const float t = fractionBetween(last.time, next->time, time);
    return blend(last.value, next->value, eased_ ? t * t * (3 - 2 * t) : t);
}

} // namespace engine
