/*
 * Draws numbers from a 64-bit counter; every other draw is shaped from `bits`, so the order and
 * number of calls decide what follows.
 */
#include "engine/core/random.h"

namespace engine {

std::uint64_t Random::bits() {
    // A counter with an odd stride, scrambled so that neighbouring seeds give unrelated draws.
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

int Random::integer(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // Widened to 64 bits because `max - min` may overflow an `int`.
    return int(min + std::int64_t(bits() % std::uint64_t(std::int64_t(max) - min)));
}

float Random::real(float min, float max) {
    constexpr float kLargest24Bits = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    return min + (max - min) * (float(bits() >> 40) / kLargest24Bits);
}

Vec2 Random::inUnitCircle() {
    const float angle = real(0, 2 * kPi);
    // Without the square root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(real());
}

Vec3 Random::inUnitSphere() {
    const Vec3 heading = direction();
    return heading * std::cbrt(real());
}

Vec3 Random::direction() {
    const float height = real(-1, 1), angle = real(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace engine
