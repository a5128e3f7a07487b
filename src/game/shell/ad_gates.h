#pragma once

#include "engine/net/networked.h"

#include <set>

namespace game {
using namespace engine;

/// One rewarded ad for each visit to the menu stands before online play.
class RewardedAdsForOnline : public Component {
public:
    Signal<> openOnlineMode;
    /// No ad could be shown.
    Signal<> adFailed;

    void OnOnlineModeButtonPressed();

private:
    void onStart() override;
    void reward();

    bool showedAd = false;
};

/// Covers everybody's controls as a scene starts, until each phone has answered the host or time is up.
class BlockGameStartForAdPause : public Networked {
public:
    Ref<Object> controllBlocker;
    float timeout = 15;

private:
    void onStartServer() override { run(poll()); }
    void onStartClient() override { controllBlocker->setActive(blockerEnabled); }
    Routine poll();
    bool haveAllAnswered() const;
    void respond() { CmdRespond(); }
    void noteAnswer(Connection& sender) { respondedPlayers.insert(sender.peer()); }
    void uncover() { controllBlocker->setActive(false); }

    Synced<bool> blockerEnabled{this, true};
    ClientCall<> RpcRequestResponse{this, &BlockGameStartForAdPause::respond};
    Command<> CmdRespond{this, Sender::AnyClient, &BlockGameStartForAdPause::noteAnswer};
    ClientCall<> RpcDisableBlocker{this, &BlockGameStartForAdPause::uncover};
    std::set<PeerId> respondedPlayers;
};

} // namespace game
