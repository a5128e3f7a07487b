/*
 * Puts the ad service on an object that outlasts scene loads, and passes requests for an
 * interstitial to it.
 */
#include "game/common/ads.h"

namespace game {

void AdsManager::ShowInterstisiualAd(Runtime& runtime) {
    if (AdService* ads = Manager(runtime)) ads->show(AdKind::Interstitial);
}

void AdsManager::onCreate() {
    object().keepAcrossLoads();
    auto& ads = object().add<AdService>();
    ads.card = card;
    ads.targeting = {18, "male"};
}

} // namespace game
