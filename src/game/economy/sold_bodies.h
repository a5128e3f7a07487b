#pragma once

#include "engine/net/networked.h"

namespace game {
using namespace engine;

/// On the ship: whose bodies have been sold in this quota. Each pays only once.
class RagdollPriceLimiter : public Networked {
public:
    /// Player ids, which last from one connection to the next.
    std::vector<int> SoldIdsInThisQuota;

    /// The body of a player who has left counts as not sold, and is not recorded.
    bool IsBodySoldInThisQuota(const Ref<Identity>& player) const;
    void SellBody(const Ref<Identity>& player);

private:
    void onStartServer() override;
    void onStartClient() override;
    std::optional<int> idOf(const Ref<Identity>& player) const;
    void replayTo(Connection& sender) { TargetRpcSyncList(sender, SoldIdsInThisQuota); }
    void takeList(const std::vector<int>& ids) { SoldIdsInThisQuota = ids; }
    void clearOnClient();

    Command<> CmdSyncList{this, Sender::AnyClient, &RagdollPriceLimiter::replayTo};
    TargetCall<std::vector<int>> TargetRpcSyncList{this, &RagdollPriceLimiter::takeList};
    ClientCall<> RpcClearList{this, &RagdollPriceLimiter::clearOnClient};
};

} // namespace game
