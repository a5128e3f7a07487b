#pragma once

#include "game/common/event.h"
#include "game/sync/network_parenting.h"

namespace game {

/// The ship's stay at a destination, from the descent to the take-off. The ship stands still and the map
/// glides; the host says when, and a late joiner starts at the stage that the others have reached.
class ShipVisit : public Networked {
public:
    /// Both move the map, and start switched off. The descent ends where the ship stands on the ground.
    Ref<SyncMoveToPoint> descent;
    Ref<SyncMoveToPoint> ascent;
    /// On every peer, as each stage begins.
    Ref<Event> descending;
    Ref<Event> landed;
    Ref<Event> takingOff;

    bool isLanded() const { return stage == kLanded; }
    /// From any peer. A ship that is still coming down lands first; asking twice changes nothing.
    void RequestTakeOff() { CmdTakeOff(); }

private:
    enum Stage : std::uint8_t { kUnknown, kDescending, kLanded, kTakingOff };

    void onStartServer() override { run(fly()); }
    void onStep() override;
    Routine fly();
    float altitude() const;
    void enter(std::uint8_t before, std::uint8_t next);
    void noteTakeOffWanted() { takeOffWanted = true; }

    Synced<std::uint8_t> stage{this, kUnknown, &ShipVisit::enter};
    Command<> CmdTakeOff{this, Sender::AnyClient, &ShipVisit::noteTakeOffWanted};
    bool takeOffWanted = false;
};

} // namespace game
