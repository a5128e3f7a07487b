/*
 * A starting client asks the host for its remembered state and replays it through local events;
 * the host's own copy needs no request.
 */
#include "game/sync/late_join.h"

namespace game {

void SyncEventStateOnConnection::SyncState(bool value) {
    IsActive = value;
    callIfSet(value ? localActive : localInactive);
}

void SyncEventStateOnConnection::onStartClient() {
    if (!isServer()) CmdSyncState();
}

void DungeonDoorSyncOnConnect::onStartClient() {
    if (!isServer()) CmdSyncDoorState();
}

void DungeonDoorSyncOnConnect::show(bool openF, bool openT) {
    openFrom = openF;
    openTo = openT;
    // With both flags off, neither event runs.
    if (openF) callIfSet(localOpenFrom);
    if (openT) callIfSet(localOpenTo);
}

} // namespace game
