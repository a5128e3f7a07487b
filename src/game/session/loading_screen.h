#pragma once

#include "engine/scene/component.h"

namespace game {
using namespace engine;

/// Shown while a connection is being made; it gives up when that takes too long.
class LoadingScreen : public Component {
public:
    Ref<Object> closeButton;
    float buttonAppearDelay = 3.5f;
    float serverNotResponseDelay = 4;
    Template popUpPrefab;

    void StopLoading();

private:
    void onEnable() override { run(timeOut()); }
    Routine timeOut();
};

} // namespace game
