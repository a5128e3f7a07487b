#pragma once

#include "engine/net/networked.h"
#include "engine/ui/text.h"
#include "game/common/constants.h"

namespace game {
using namespace engine;

/// On the ship: where the next launch goes, and the board that tells everybody.
class DisplayLocationDestination : public Networked {
public:
    Ref<WorldText> destinationStatus;
    /// A scene index. Only the host's value counts.
    int TargetPlanet = scenes::kFirstMoon;

    static bool isDestination(int scene) { return scene >= scenes::kCompany && scene <= scenes::kLastMoon; }

    /// Has the host rewrite every board.
    void UpdateStatus() { CmdUpdateStatus(); }
    /// The same with another destination; the host ignores a scene that is none.
    void UpdateStatus(int newScene) { CmdChooseDestination(newScene); }
    /// On the host: takes a saved choice, or the first moon in place of one that is no destination.
    void restore(int savedScene);

private:
    using Self = DisplayLocationDestination;

    void onStartServer() override;
    void onStartClient() override { UpdateStatus(); }
    Routine updateWhenReady();
    void announce();
    void choose(int newScene);
    void answer(Connection& sender) { TargetRpcUpdateComputerPanel(sender, TargetPlanet); }
    void showOnComputer(int target);
    void showStatus(int destination, int activeScene);

    Command<> CmdUpdateStatus{this, Sender::AnyClient, &Self::announce};
    Command<int> CmdChooseDestination{this, Sender::AnyClient, &Self::choose};
    TargetCall<int> TargetRpcUpdateComputerPanel{this, &Self::showOnComputer};
    ClientCall<int, int> RpcSetUpStatus{this, &Self::showStatus};

public:
    /// Has the host tell this phone's open terminal the choice.
    Command<> UpdateComputerUI{this, Sender::AnyClient, &Self::answer};
};

} // namespace game
