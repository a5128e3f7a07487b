#pragma once

#include "content/kit/builder.h"

namespace content {

/// A crew member in a salvage suit: rigid parts on joints, standing with its middle at the origin and its
/// soles at y = -1. Each limb hangs along its joint's -y.
struct Figure {
    struct Arm {
        Ref<Object> shoulder, elbow, hand;
    };
    struct Leg {
        Ref<Object> thigh, knee;
    };

    static constexpr float kUpperArm = 0.34f, kForearm = 0.33f, kThigh = 0.44f, kShin = 0.48f;

    Ref<Object> hips, chest, head;
    Arm leftArm, rightArm;
    Leg leftLeg, rightLeg;

    /// Parents before their children, in the same order for every figure.
    std::vector<Ref<Object>> bones() const;
};

Figure buildFigure(Builder parent);

} // namespace content
