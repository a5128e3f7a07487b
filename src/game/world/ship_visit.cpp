#include "game/world/ship_visit.h"

namespace game {
namespace {

/// The speed goes by the height alone, so that every peer agrees on it: gentle at the ground, fast above.
constexpr float kSpeedAtGround = 0.8f, kSpeedPerMetre = 0.4f;
constexpr float kTouchingHeight = 0.001f;

} // namespace

void ShipVisit::onStep() {
    descent->speed = ascent->speed = kSpeedAtGround + kSpeedPerMetre * altitude();
}

Routine ShipVisit::fly() {
    stage = kDescending;
    while (altitude() > kTouchingHeight) co_await nextStep();
    stage = kLanded;
    while (!takeOffWanted) co_await nextStep();
    stage = kTakingOff;
}

float ShipVisit::altitude() const {
    return distance(descent->platform->position(), descent->target->position());
}

void ShipVisit::enter(std::uint8_t, std::uint8_t next) {
    // The descent stays on while landed, so that a peer that lags behind still gets all the way down.
    descent->object().setActive(next != kTakingOff);
    ascent->object().setActive(next == kTakingOff);
    callIfSet(next == kDescending ? descending : next == kLanded ? landed : takingOff);
}

} // namespace game
