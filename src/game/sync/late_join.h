#pragma once

#include "engine/net/networked.h"
#include "game/common/event.h"

namespace game {

/// An on/off state that the host remembers, and replays to a client that starts later.
class SyncEventStateOnConnection : public Networked {
public:
    Ref<Event> localActive;
    Ref<Event> localInactive;
    bool IsActive = false;

    /// Takes the state and shows it, on this peer alone.
    void SyncState(bool value);

private:
    void onStartClient() override;
    void remember(bool state) { IsActive = state; }
    void replayTo(Connection& sender) { TargetRpcSyncState(sender, IsActive); }

    Command<> CmdSyncState{this, Sender::AnyClient, &SyncEventStateOnConnection::replayTo};
    TargetCall<bool> TargetRpcSyncState{this, &SyncEventStateOnConnection::SyncState};

public:
    Command<bool> SetActivity{this, Sender::AnyClient, &SyncEventStateOnConnection::remember};
};

/// The same for a door that opens towards either side. The setters change this peer alone.
class DungeonDoorSyncOnConnect : public Networked {
public:
    Ref<Event> localOpenFrom;
    Ref<Event> localOpenTo;
    bool openFrom = false;
    bool openTo = false;

    void SetOpenFrom() { openFrom = true; }
    void SetOpenTo() { openTo = true; }
    void CloseDoor() { openFrom = openTo = false; }

private:
    void onStartClient() override;
    void replayTo(Connection& sender) { TargetRpcSyncState(sender, openFrom, openTo); }
    void show(bool openF, bool openT);

    Command<> CmdSyncDoorState{this, Sender::AnyClient, &DungeonDoorSyncOnConnect::replayTo};
    TargetCall<bool, bool> TargetRpcSyncState{this, &DungeonDoorSyncOnConnect::show};
};

} // namespace game
