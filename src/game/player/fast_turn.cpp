/*
 * Swings the object smoothly to a target set by a turn button. A turn is under way exactly while
 * `targetRotation` holds a value.
 */
#include "game/player/fast_turn.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kDegreesPerSpeedUnit = 100;
constexpr float kArrivedDot = 0.999999f;

} // namespace

bool FP_FastTurn::turn(Runtime& runtime) {
    return std::ranges::any_of(runtime.findAll<FP_FastTurn>(),
                               [](const FP_FastTurn* one) { return one->targetRotation.has_value(); });
}

void FP_FastTurn::onStart() {
    if (leftTurn) leftTurn->clicked.connect(*this, &FP_FastTurn::LeftTurn);
    if (rightTurn) rightTurn->clicked.connect(*this, &FP_FastTurn::RightTurn);
}

void FP_FastTurn::beginTurn(float angle) {
    // Measured from the present rotation, so a new turn replaces an unfinished one.
    targetRotation = turnAbout(object().up(), angle) * object().rotation();
}

void FP_FastTurn::onFrame() {
    if (!targetRotation) return;
    const Quat turned =
        turnTowards(object().rotation(), *targetRotation, turnSpeed * kDegreesPerSpeedUnit * deltaTime());
    object().setRotation(turned);
    // Opposite quaternions mean the same rotation, hence the absolute value.
    if (std::abs(dot(turned, *targetRotation)) > kArrivedDot) targetRotation.reset();
}

} // namespace game
