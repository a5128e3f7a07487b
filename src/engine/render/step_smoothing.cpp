#include "engine/render/step_smoothing.h"

namespace engine {

Vec3 StepSmoothing::drawnOffset() const {
    const Vec3 lag = lastStride_ * (clamp01(runtime().clock().stepFraction()) - 1);
    return parent_ ? Vec3(parent_->matrix() * Vec4(lag, 0)) : lag;
}

void StepSmoothing::onEnable() {
    parent_ = object().parent();
    position_ = object().localPosition();
    lastStride_ = {};
    steps_ = runtime().clock().steps;
}

// Looking once a frame, not in each step, makes it independent of who moves the object in which callback.
void StepSmoothing::onLateFrame() {
    const std::uint64_t steps = runtime().clock().steps - steps_;
    const Vec3 stride = (object().localPosition() - position_) / float(steps ? steps : 1);
    const bool jumped = length(stride) > jumpDistance || parent_.get() != object().parent();
    const Vec3 kept = steps ? stride : lastStride_;
    onEnable();
    if (!jumped) lastStride_ = kept;
}

} // namespace engine
