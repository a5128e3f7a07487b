/*
 * Shows a card for a few real seconds in place of an ad, one at a time, and signals how rewarded
 * ones end.
 */
#include "engine/ads/ad_service.h"

namespace engine {

bool AdService::isReady(AdKind kind) const {
    return card && !shown_ && (kind == AdKind::Rewarded || runtime().clock().realTime >= nextInterstitial_);
}

void AdService::show(AdKind kind) {
    constexpr int kNoCard = 1;
    if (isReady(kind))
        runDetached(present(kind));
    else if (kind == AdKind::Rewarded)
        card ? failedToShow("another ad is showing") : failedToLoad(kNoCard, "there is no card");
}

void AdService::restartInterstitialInterval() {
    nextInterstitial_ = runtime().clock().realTime + interstitialInterval;
}

Routine AdService::present(AdKind kind) {
    shown_ = instantiate(card, {}, &object());
    co_await realSeconds(cardSeconds);
    shown_->destroy();
    // The interval counts from the card's end: closed at 60 s, the next interstitial waits until
    // 240.
    kind == AdKind::Rewarded ? completed() : restartInterstitialInterval();
}

} // namespace engine
