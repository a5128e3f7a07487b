#include "apps/bench/measures.h"
#include "apps/bench/party.h"
#include "game/sync/local_player.h"
#include "game/sync/player_anchors.h"

#include <cmath>

namespace bench {

double leaveFrameMs() {
    constexpr int kFramesUnanswered = 10;
    Party party(2);
    Runtime& guest = party.phone(1);
    // The host answers no more, like a relay that has been stopped, while the guest plays on for a moment and
    // then takes the pause menu's way out.
    for (int frame = 0; frame < kFramesUnanswered; ++frame) party.frameAlone(1);
    auto* holder = game::ofLocalPlayer<game::InfoItemHolder>(guest);
    if (!holder) throw std::runtime_error("the guest has no player to leave with");
    holder->Disconnect();
    const double length = party.frameAlone(1);
    if (guest.shared<Network>().isClient()) throw std::runtime_error("the guest did not leave");
    return std::round(length * 1e5) / 100;
}

} // namespace bench
