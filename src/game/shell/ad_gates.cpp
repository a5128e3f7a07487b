/*
 * Holds players back around ads: one part asks for a rewarded ad before online play, the other
 * keeps controls covered until every connection has answered the host or the time runs out.
 */
#include "game/shell/ad_gates.h"

#include "game/common/ads.h"
#include "game/session/remote_config.h"

namespace game {

void RewardedAdsForOnline::OnOnlineModeButtonPressed() {
    auto* gameConfig = find<ConfigDownLoader>();
    if (showedAd || !gameConfig) return openOnlineMode();
    AdService* ads = AdsManager::Manager(runtime());
    if (ads && !gameConfig->IsUpdateNeeded()) return ads->show(AdKind::Rewarded);
    // With no ad service or a stale configuration this press fails, but the download it starts can
    // let a later one through.
    gameConfig->UpdateConfig();
    adFailed();
}

void RewardedAdsForOnline::onStart() {
    AdService* ads = AdsManager::Manager(runtime());
    if (!ads) return;
    ads->completed.connect(*this, &RewardedAdsForOnline::reward);
    ads->failedToShow.connect(*this, [this](const std::string&) { adFailed(); });
    ads->failedToLoad.connect(*this, [this](int, const std::string&) { adFailed(); });
}

void RewardedAdsForOnline::reward() {
    openOnlineMode();
    showedAd = true;
    AdsManager::Manager(runtime())->restartInterstitialInterval();
}

Routine BlockGameStartForAdPause::poll() {
    co_await seconds(1);
    // A host alone does not wait. With a timeout of 15, the cover lasts about 16 seconds at most,
    // counting the first one.
    for (int timer = 0; float(timer) < timeout && network().connections().size() > 1; ++timer) {
        co_await seconds(1);
        RpcRequestResponse();
        if (haveAllAnswered()) break;
    }
    // The synced value serves clients that start later, the call those already here.
    blockerEnabled = false;
    RpcDisableBlocker();
}

bool BlockGameStartForAdPause::haveAllAnswered() const {
    for (const Connection* connection : network().connections())
        if (!respondedPlayers.contains(connection->peer())) return false;
    return true;
}

} // namespace game
