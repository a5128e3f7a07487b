/*
 * Keeps the player ids whose bodies were sold, each at most once, since SellBody looks an id up
 * before adding it. A client that starts asks the server for a copy of the list, and a new quota
 * empties it on the server and then, by a call, on the clients.
 */
#include "game/economy/sold_bodies.h"

#include "game/crew/roster.h"
#include "game/economy/quota.h"

#include <algorithm>

namespace game {

bool RagdollPriceLimiter::IsBodySoldInThisQuota(const Ref<Identity>& player) const {
    const auto id = idOf(player);
    return id && std::ranges::count(SoldIdsInThisQuota, *id);
}

void RagdollPriceLimiter::SellBody(const Ref<Identity>& player) {
    if (const auto id = idOf(player); id && !IsBodySoldInThisQuota(player)) SoldIdsInThisQuota.push_back(*id);
}

void RagdollPriceLimiter::onStartServer() {
    Ref(find<quota>(Inactive::Include))->OnNewQuota.connect(*this, [this] {
        SoldIdsInThisQuota.clear();
        RpcClearList();
    });
}

void RagdollPriceLimiter::onStartClient() {
    if (!isServer()) CmdSyncList();
}

std::optional<int> RagdollPriceLimiter::idOf(const Ref<Identity>& player) const {
    const auto* roster = ClientsInLobby::local(runtime());
    const ClientInfo* entry = roster && player ? roster->entryOf(player) : nullptr;
    return entry ? std::optional(entry->playerId) : std::nullopt;
}

void RagdollPriceLimiter::clearOnClient() {
    // The host has already emptied its list before making this call.
    if (!isServer()) SoldIdsInThisQuota.clear();
}

} // namespace game
