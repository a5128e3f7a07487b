#include "game/world/mine.h"

#include "game/player/controller.h"

namespace game {

void MineTrigger::onTriggerEnter(Collider& other) {
    if (isLocalPlayerBody(other) && !alreadyExploded) callIfSet(activateEvent);
}

void MineTrigger::onTriggerExit(Collider& other) {
    if (!isLocalPlayerBody(other) || alreadyExploded) return;
    callIfSet(stepOffEvent);
    showExplosion();
    CmdExplode(other.object().getInParents<Identity>()->id());
}

void MineTrigger::relayExplosion(Connection& sender, NetId walker) {
    // The walker's phone has shown the blast already; a client that named another player would hide it there.
    if (!sender.player() || sender.player()->id() != walker) return;
    RpcExplode(walker);
    run(vanishNextFrame());
}

Routine MineTrigger::vanishNextFrame() {
    co_await nextFrame();
    network().destroy(identity().object());
}

void MineTrigger::showUnlessWalker(NetId walker) {
    const Identity* player = network().localPlayer();
    if (!player || player->id() != walker) showExplosion();
}

void MineTrigger::showExplosion() {
    // Two players may step off it at the same moment.
    if (!std::exchange(alreadyExploded, true)) instantiate(explosionPrefab, {position()});
}

} // namespace game
