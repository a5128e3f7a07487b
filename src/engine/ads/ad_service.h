#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };

/// Stands where an ad network would. It shows a card of the game's own for a moment, and sends nothing
/// anywhere.
class AdService : public Component {
public:
    struct Targeting {
        int age = 0;
        std::string gender;
    };

    Template card;
    float cardSeconds = 3;
    /// The least real time between two interstitials.
    float interstitialInterval = 180;
    /// Nothing reads it: every player gets the same card.
    Targeting targeting;

    // The outcomes of a rewarded ad.
    Signal<> completed;
    Signal<const std::string&> failedToShow;
    Signal<int, const std::string&> failedToLoad;

    bool isReady(AdKind kind) const;
    void show(AdKind kind);
    void restartInterstitialInterval();

private:
    Routine present(AdKind kind);

    Ref<Object> shown_;
    double nextInterstitial_ = 0;
};

} // namespace engine
