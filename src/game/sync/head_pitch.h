#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// Shows the others how far up or down a player looks, for the price of one byte.
class HeadPitchSync : public Networked {
public:
    /// Pitched by the look on the owner's phone, and by this on the others.
    Ref<Object> head;

private:
    void onStep() override;

    Synced<std::int8_t> pitch{this, 0, Sender::Owner};
    float nextSendTime = 0;
};

} // namespace game
