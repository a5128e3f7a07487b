/*
 * Supplies the sample patterns and light queries of the bake. Points on a disc or sphere follow a
 * golden-angle spiral, so a pattern depends only on its index, count and seed. The lamp query
 * first works out direction and strength, and casts shadow rays only when light could arrive.
 */
#include "engine/bake/sampling.h"

#include <atomic>
#include <thread>

namespace engine::bake {
namespace {

constexpr float kGoldenAngle = 2.39996323f;
constexpr int kShadowRays = 12;
/// The radius of a lamp in metres, and of the sun in radians.
constexpr float kLampRadius = 0.3f, kSunRadius = 0.05f;

Vec2 atAngle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// As the renderer has it.
float strengthOf(const BakeScene::Lamp& lamp, Vec3 towardsLamp, float away) {
    // Falls to zero at the range; at half of it, 1 - 0.25 = 0.75 is squared below to 0.5625.
    float reach = std::max(1 - away * away / (lamp.range * lamp.range), 0.0f);
    if (lamp.kind == Light::Kind::Spot) {
        const float halfAngle = radians(lamp.spotAngle / 2);
        // Compares cosines, so no angle has to be recovered: 0 at the cone's edge, 1 within its
        // core. The dot product is negated because `forward` points away from the lamp.
        reach *= fractionBetween(std::cos(halfAngle), std::cos(halfAngle * Light::kSpotCore),
                                 -dot(lamp.forward, towardsLamp));
    }
    return reach * reach;
}

} // namespace

void inParallel(int count, const std::function<void(int)>& work) {
    constexpr int kBatch = 256;
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers;
    // The threads join when `workers` is destroyed, so the call returns after all work is done and
    // the captured references stay valid. An exception from `work` would end the program.
    for (unsigned core = 0; core < std::max(std::thread::hardware_concurrency(), 1u); ++core)
        workers.emplace_back([&] {
            for (int first; (first = next.fetch_add(kBatch)) < count;)
                for (int i = first; i < std::min(first + kBatch, count); ++i) work(i);
        });
}

Vec2 onDisc(int index, int count, int seed) {
    // The product wraps at 32 bits and its upper 16 bits pick one of 65536 turns. Seed 0 gives no
    // turn.
    const float turn = float(std::uint32_t(seed) * 2654435761u >> 16) * (2 * kPi / 65536);
    // The square root gives each point an equal share of area. With 12 points the radii run from
    // 0.20 to 0.98.
    return atAngle(float(index) * kGoldenAngle + turn) * std::sqrt((float(index) + 0.5f) / float(count));
}

Vec3 onSphere(int index, int count) {
    // Equal steps in height cut a sphere into bands of equal area.
    const float y = 1 - 2 * (float(index) + 0.5f) / float(count);
    const Vec2 around = atAngle(float(index) * kGoldenAngle) * std::sqrt(1 - y * y);
    return {around.x, y, around.y};
}

glm::mat3 frameAround(Vec3 axis) {
    // Near the vertical, the cross product with `kUp` would shrink to nothing, so `kRight` takes
    // over.
    const Vec3 side = glm::normalize(cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    return {side, cross(axis, side), axis};
}

Arrival arrivalFrom(const BakeScene::Lamp& lamp, const Tracer& tracer, Vec3 point, Vec3 normal) {
    const bool isSun = lamp.kind == Light::Kind::Directional;
    const float away = isSun ? INFINITY : distance(lamp.position, point);
    if (away == 0) return {};
    const Vec3 towards = isSun ? -lamp.forward : (lamp.position - point) / away;
    const float strength = isSun ? 1 : strengthOf(lamp, towards, away);
    // The default zero normal makes the dot product 0, which passes, so no side is rejected.
    if (strength == 0 || dot(towards, normal) < 0) return {};

    const glm::mat3 frame = frameAround(towards);
    // The offset applies at unit distance: a lamp 3 m away gets 0.1, which grows back to 0.3 m at
    // the lamp.
    const float spread = isSun ? kSunRadius : kLampRadius / away;
    int open = 0;
    for (int i = 0; i < kShadowRays; ++i)
        open += !tracer.isBlocked({point, frame * Vec3(onDisc(i, kShadowRays, 0) * spread, 1)}, away);
    return {towards, channelsOf(lamp.color) * (strength * float(open) / kShadowRays)};
}

bool isBuried(const Tracer& tracer, Vec3 point, const std::function<Vec3(int, int)>& directionOf) {
    constexpr int kRays = 16, kMostFromBehind = 4;
    int fromBehind = 0;
    for (int i = 0; i < kRays; ++i)
        if (const auto hit = tracer.cast({point, directionOf(i, kRays)})) fromBehind += hit->isBehind;
    return fromBehind > kMostFromBehind;
}

} // namespace engine::bake
