#pragma once

#include "engine/ui/controls.h"
#include "game/common/camera_effects.h"

namespace game {

class FP_Controller;

/// The bar that limits running and pays for jumps. Rates are for each physics step.
class Stamina : public Component {
public:
    Ref<Slider> stamina;
    float wasteSpeed = -0.005f;
    float gainSpeed = 0.005f;
    float thresholdToStop = 0.1f;
    float wasteOnJump = 0.3f;
    Ref<FP_Controller> playerMovement;
    Ref<ChangeCameraAngle> changeCameraAngle;

    void StartRun();
    void Stoprun();
    void OnJump() { stamina->setValue(stamina->value() - wasteOnJump); }

private:
    void onEnable() override;
    void onStart() override { Stoprun(); }
    void onStep() override;

    float speed = 0;
};

} // namespace game
