#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// On a client's own player: asks the host for a sign of life, and freezes the player while none comes. Back
/// from the background, it has the host send where everything is now.
class ClientCheckServerConnection : public Networked {
public:
    Ref<Object> blockUIInteraction;
    float sendRefreshRate = 2.2f;
    float blockedRefreshRate = 0.6f;

private:
    void onStartClient() override;
    void onFocus(bool hasFocus) override;
    Routine beat();
    void showConnectionStatusMsg(bool notified);
    void answer(Connection& sender) { TargetRpcResiveResponce(sender); }
    void noteAnswer() { resiveResponse = true; }
    void resendPoses(Connection& sender);

    Command<> CmdRequestResponce{this, Sender::Owner, &ClientCheckServerConnection::answer};
    TargetCall<> TargetRpcResiveResponce{this, &ClientCheckServerConnection::noteAnswer};
    Command<> CmdUpdateTransforms{this, Sender::Owner, &ClientCheckServerConnection::resendPoses};
    bool resiveResponse = true;
    bool playerNotified = false;
    /// Only these are switched on again: a thaw must not free a player who is on a ladder or at the terminal.
    std::vector<Ref<Component>> frozen;
};

} // namespace game
