#include "game/enemies/web_line.h"

namespace game {

void webRenderer::onEnable() {
    constexpr float kDefaultLength = 3.5f;
    currentGrapplePosition = lineRenderer->position();
    if (TargetPoint == Vec3()) TargetPoint = currentGrapplePosition + kUp * kDefaultLength;
    spring = {.velocity = velocity};
}

void webRenderer::onDisable() {
    lineRenderer->points.clear();
    TargetPoint = {};
}

void webRenderer::DrawRope() {
    constexpr float kFlightRate = 12;
    spring.UpdateValues(kStep, strength, damper);
    const Vec3 start = lineRenderer->position();
    const Vec3 wave = lookAlong(TargetPoint - start) * kUp * (waveHeight * spring.value);
    currentGrapplePosition = blend(currentGrapplePosition, TargetPoint, kFlightRate * kStep);

    lineRenderer->points.resize(quality + 1);
    for (int i = 0; i <= quality; ++i) {
        const float t = float(i) / float(quality);
        lineRenderer->points[i] =
            blend(start, currentGrapplePosition, t) + wave * (std::sin(t * waveCount * kPi) * affectCurve(t));
    }
}

} // namespace game
