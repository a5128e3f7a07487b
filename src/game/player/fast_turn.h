#pragma once

#include "engine/ui/controls.h"

namespace game {
using namespace engine;

/// Swings the player round at the touch of a button.
class FP_FastTurn : public Component {
public:
    /// In hundreds of degrees a second.
    float turnSpeed = 5.5f;
    float turnAngle = 180;
    /// Both are optional.
    Ref<Button> leftTurn;
    Ref<Button> rightTurn;

    /// Whether a turn is under way on this phone.
    static bool turn(Runtime& runtime);

    void LeftTurn() { beginTurn(turnAngle); }
    void RightTurn() { beginTurn(-turnAngle); }

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override { targetRotation.reset(); }
    void beginTurn(float angle);

    std::optional<Quat> targetRotation;
};

} // namespace game
