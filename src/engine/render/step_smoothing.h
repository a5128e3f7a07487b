#pragma once

#include "engine/scene/component.h"

namespace engine {

/// For an object that moves in physics steps: it and everything below it, cameras and lights too, are drawn
/// between its last two positions. No transform changes.
class StepSmoothing : public Component {
public:
    /// A longer move in one step is a jump, and is not smoothed.
    float jumpDistance = 2;

    /// From where the object is to where it is drawn, in the world, leaving its parents' smoothing aside.
    Vec3 drawnOffset() const;

private:
    void onEnable() override;
    void onLateFrame() override;

    Ref<Object> parent_;
    /// In the parent's space.
    Vec3 position_, lastStride_;
    std::uint64_t steps_ = 0;
};

} // namespace engine
