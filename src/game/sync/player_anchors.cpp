#include "game/sync/player_anchors.h"

#include "engine/text/translations.h"

namespace game {

void InfoItemHolder::Disconnect() {
    constexpr float kFarewellTime = 0.25f;
    if (!isServer()) return network().stop();
    shared<HostFarewell>()(shared<Translations>().Localize("the host has left the game"));
    after(kFarewellTime, [this] { network().stop(); });
}

void InfoItemHolder::NewHeadHeight(float, float height) {
    constexpr float kLabelAboveHead = 0.33f;
    if (isLocalPlayer()) return;
    // The owner writes it, and whatever the player holds hangs from the head.
    height = clamp(height, 0.0f, kStandingHeight);
    const Vec3 head = Head->localPosition();
    Head->setLocalPosition({head.x, height, head.z});
    NickName->setLocalPosition({0, height + kLabelAboveHead, 0});
}

} // namespace game
