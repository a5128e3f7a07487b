#pragma once

#include "engine/core/curve.h"
#include "engine/render/line_renderer.h"

namespace game {
using namespace engine;

/// A spring that swings back to zero.
struct webAnimation {
    float velocity = 0;
    float value = 0;

    void UpdateValues(float step, float strength, float damper) {
        velocity -= (strength * value + velocity * damper) * step;
        value += velocity * step;
    }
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

private:
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override { DrawRope(); }
    void DrawRope();

    webAnimation spring;
    Vec3 currentGrapplePosition;
};

} // namespace game
