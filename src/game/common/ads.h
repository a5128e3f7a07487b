#pragma once

#include "engine/ads/ad_service.h"

namespace game {
using namespace engine;

/// Makes the ad service once, for the whole run.
class AdsManager : public Component {
public:
    Template card;

    /// Null until it is built.
    static AdService* Manager(Runtime& runtime) { return runtime.find<AdService>(); }
    /// Does nothing unless one is ready.
    static void ShowInterstisiualAd(Runtime& runtime);

private:
    /// At once, so that the first menu's gate finds it and hears how its ad ends.
    void onCreate() override;
};

} // namespace game
