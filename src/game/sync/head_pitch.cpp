/*
 * The owner shares its head's pitch about ten times a second, and other copies turn towards it a
 * fraction per step.
 */
#include "game/sync/head_pitch.h"

namespace game {

void HeadPitchSync::onStep() {
    constexpr float kSendInterval = 0.1f, kFollowRate = 0.2f;
    if (!isLocalPlayer()) {
        const Quat wanted = euler(pitch.get(), 0, 0);
        if (angleBetween(head->localRotation(), wanted) > 0)
            head->setLocalRotation(blend(head->localRotation(), wanted, kFollowRate));
    } else if (now() >= nextSendTime) {
        // Rounding sends 12.6 as 13.
        pitch = std::int8_t(std::lround(eulerAngles(head->localRotation()).x));
        nextSendTime = now() + kSendInterval;
    }
}

} // namespace game
