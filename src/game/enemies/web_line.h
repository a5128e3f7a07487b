#pragma once

#include "engine/core/curve.h"
#include "engine/render/line_renderer.h"

namespace game {
using namespace engine;

/// A damped spring, stepped by hand.
class webAnimation {
public:
    void UpdateValues(float step) {
        const float force = strength * (target - value);
        velocity += (force - velocity * damper) * step;
        value += velocity * step;
    }
    void Reset() { velocity = value = 0; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }
    float Value() const { return value; }

private:
    float strength = 0;
    float damper = 0;
    /// Where it comes to rest.
    float target = 0;
    float velocity = 0;
    float value = 0;
};

/// A thread that flies to its target each time it is enabled, with a wave in it that dies away.
class webRenderer : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    /// Zero for straight up. Disabling clears it.
    Vec3 TargetPoint;
    /// The number of segments.
    int quality = 200;
    float damper = 14;
    float strength = 800;
    /// The spring's kick.
    float velocity = 15;
    /// Half waves along the line.
    float waveCount = 3;
    float waveHeight = 1;
    /// The wave's size, from the start of the line to its end.
    Curve affectCurve;

    void SetTarget(Vec3 point) { TargetPoint = point; }

private:
    void onCreate() override { Innit(); }
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override { DrawRope(); }
    /// Stills the wave and empties the line, so that the next draw throws it anew.
    void Innit();
    void DrawRope();

    /// It sets the wave's height.
    game::webAnimation webAnimation;
    Vec3 currentGrapplePosition;
};

} // namespace game
