/*
 * Each physics step adds `speed` to the bar, negative in a run and positive otherwise, and a bar
 * under `thresholdToStop` ends the run.
 */
#include "game/player/stamina.h"

#include "game/player/controller.h"

namespace game {

void Stamina::StartRun() {
    if (!playerMovement->isEnabled() || playerMovement->IsCrouching()) return;
    speed = wasteSpeed;
    changeCameraAngle->SetRunningAngle();
    playerMovement->RunAbility(true);
}

void Stamina::Stoprun() {
    speed = gainSpeed;
    changeCameraAngle->SetNormalAngle();
    playerMovement->RunAbility(false);
}

void Stamina::onEnable() {
    stamina->setValue(stamina->maxValue);
    speed = gainSpeed;
}

void Stamina::onStep() {
    stamina->setValue(stamina->value() + speed);
    // This holds in every step below the threshold, so a run begun there ends at the next step.
    if (stamina->value() < thresholdToStop) Stoprun();
}

} // namespace game
