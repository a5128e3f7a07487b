/*
 * Links each indoor fire exit to an outdoor door by a shared `Index` and a synced arrival point,
 * and moves the local player between them. Going in waits for the generation if the door has no
 * link yet; coming out looks up the outdoor twin.
 */
#include "game/world/fire_exits.h"

#include "game/player/controller.h"
#include "game/player/player_actions.h"
#include "game/world/facility_generator.h"

namespace game {
namespace {

template <class Twin>
Twin* twinOf(const Component& door, int index) {
    for (Twin* other : door.findAll<Twin>())
        if (other->Index == index) return other;
    return nullptr;
}

} // namespace

void FireExitOutside::UseDoor() {
    isLinked() ? teleportToTargetDoor() : run(enterWhenGenerated());
}

bool FireExitOutside::isLinked() const {
    constexpr float kZeroSquared = 1e-10f;
    // Zero stands for no link, so an arrival point within 0.00001 of the world's origin would
    // count as unlinked.
    return dot(InsideFireExit.get(), InsideFireExit.get()) >= kZeroSquared;
}

Routine FireExitOutside::enterWhenGenerated() {
    while (!facilityGeneration->GenerationDone()) co_await nextStep();
    isLinked() ? teleportToTargetDoor() : callIfSet(lockedEvent);
    stopRoutines();
}

void FireExitOutside::teleportToTargetDoor() {
    callIfSet(teleportPlayerEvent);
    // The twin gives only the facing and its sound; the position comes from the synced point, so
    // the move works without it.
    const auto* inside = twinOf<FireExitInside>(*this, Index);
    if (auto* player = find<FP_Controller>()) {
        teleportPlayer(player->object(), InsideFireExit);
        if (inside) player->object().setRotation(inside->target->rotation());
    }
    startActions({ActionPlaySoundForAllPlayers});
    if (inside) startActions({inside->ActionPlaySoundForAllPlayers});
    stopRoutines();
}

void FireExitInside::SetUp(FireExitOutside& outside) {
    outside.InsideFireExit = target->position();
    Index = outside.Index;
}

Routine FireExitInside::leave() {
    constexpr int kHoldFrames = 10;
    const Ref player = find<FP_Controller>();
    const Ref outside = twinOf<FireExitOutside>(*this, Index);
    // The pose is set again in ten successive frames, and both references are checked after each
    // wait because either object may be gone by then.
    for (int frame = 0; frame < kHoldFrames; ++frame) {
        co_await nextFrame();
        if (!player || !outside) co_return;
        teleportPlayer(player->object(), outside->targetToTP->position());
        player->object().setRotation(outside->targetToTP->rotation());
    }
    startActions({ActionPlaySoundForAllPlayers, outside->ActionPlaySoundForAllPlayers});
}

} // namespace game
