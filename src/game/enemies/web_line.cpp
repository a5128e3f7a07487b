/*
 * Draws a thread whose far end closes in on the target while a spring shakes it. Disabling empties
 * the points, and the next draw takes an empty line as its cue to kick the spring and size the
 * line again.
 */
#include "game/enemies/web_line.h"

namespace game {

void webRenderer::onEnable() {
    constexpr float kDefaultLength = 3.5f;
    currentGrapplePosition = lineRenderer->position();
    if (TargetPoint == Vec3()) TargetPoint = currentGrapplePosition + kUp * kDefaultLength;
}

void webRenderer::onDisable() {
    Innit();
    TargetPoint = {};
}

void webRenderer::Innit() {
    webAnimation.Reset();
    lineRenderer->points.clear();
}

void webRenderer::DrawRope() {
    constexpr float kFlightRate = 12;
    if (lineRenderer->points.empty()) {
        // The spring rests at 0, so without this starting velocity there would be no wave.
        webAnimation.SetVelocity(velocity);
        lineRenderer->points.resize(quality + 1);
    }
    webAnimation.SetStrength(strength);
    webAnimation.SetDamper(damper);
    webAnimation.UpdateValues(kStep);
    const Vec3 start = lineRenderer->position();
    const Vec3 wave = lookAlong(TargetPoint - start) * kUp * (waveHeight * webAnimation.Value());
    currentGrapplePosition = blend(currentGrapplePosition, TargetPoint, std::min(kFlightRate * kStep, 1.0f));

    for (int i = 0; i <= quality; ++i) {
        const float t = float(i) / float(quality);
        // With a waveCount of 3 the sine is zero at t = 0, 1/3, 2/3 and 1, so both ends stay on
        // the line.
        lineRenderer->points[i] =
            blend(start, currentGrapplePosition, t) + wave * (std::sin(t * waveCount * kPi) * affectCurve(t));
    }
}

} // namespace game
