#pragma once

#include "engine/anim/clip.h"

namespace content {
using namespace engine;

/// Two joints that hang down and swing about x.
struct JointedLeg {
    Ref<Object> hip, knee;
    /// 1 for a knee that points backwards, -1 for one that points ahead.
    float kneeSide = 1;
};

/// Adds one step to a looping clip. The foot lands `phase` of the way through it; angles are in degrees.
void addStride(Clip& clip, const JointedLeg& leg, float phase, float swing, float lift);
/// Folds the leg by these angles, with the foot staying about under the hip.
void addFolding(Clip& clip, const JointedLeg& leg, const Keys<float>& angles);
/// Keys that swing to `reach` and to its opposite, about `middle`, so many times in a looping clip.
Keys<Vec3> swaying(const Clip& clip, int times, Vec3 reach, Vec3 middle = {});

} // namespace content
