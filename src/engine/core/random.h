#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same draws for the same seed on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t bits();
    /// From `min` up to but not including `max`; `min` when there is no such number.
    int integer(int min, int max);
    /// From `min` to `max`, both included.
    float real(float min = 0, float max = 1);
    bool chance(float probability) { return real() < probability; }
    Vec2 inUnitCircle();
    Vec3 inUnitSphere();
    Vec3 direction();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return list.at(integer(0, int(list.size())));
    }

private:
    std::uint64_t state_;
};

} // namespace engine
