/*
 * Moves the local player along the line between a ladder's two points, by a share of its length in
 * each physics step. `begin` switches the walking off, bars picking up and marks the ladder in
 * `InUse`. Every way out goes through `end`, which undoes the last two and leaves the walking to
 * the event it runs.
 */
#include "game/player/ladder.h"

#include "game/common/carrying.h"
#include "game/player/controller.h"
#include "game/player/touch_controls.h"
#include "game/sync/avatar_sync.h"
#include "game/sync/local_player.h"

namespace game {
namespace {

constexpr float kFirstRung = 0.03f;
constexpr float kMountRate = 0.05f;

void limitPickUp(Runtime& runtime, bool state) {
    if (auto* inventory = ofLocalPlayer<Carrier>(runtime)) inventory->limitPickUp(state);
}

} // namespace

void Ladder::GetOffLadder(bool isOppositePoint) {
    // Progress counts from where the climb began, so the top is the opposite point going up and
    // the starting point going down; both give the up event.
    end(goesUp == isOppositePoint ? getOffEventUp : getOffEventDown);
}

void Ladder::StopClimb() {
    if (shared<InUse>().ladder == this) end(getOffLadder);
}

void Ladder::begin(bool upwards) {
    auto* controller = find<FP_Controller>();
    if (!controller || isUsing(runtime())) return;
    controller->setEnabled(false);
    limitPickUp(runtime(), true);
    shared<InUse>().ladder = this;
    goesUp = upwards;
    climbRoutine.run(upwards ? climb(downPoint, upPoint) : climb(upPoint, downPoint));
}

Routine Ladder::climb(Ref<Object> from, Ref<Object> to) {
    const Ref player = find<FP_Controller>()->object();
    const Pose start = player->pose();
    float progress = kFirstRung;
    const auto rung = [&] { return blend(from->position(), to->position(), progress); };

    co_await eachStep(kMountRate, [&](float t) {
        if (player)
            player->setPose({blend(start.position, rung(), t), blend(start.rotation, from->rotation(), t)});
    });
    while (player && player->isActive()) {
        const float stick = player->require<FP_Input>().MoveInput().z;
        player->setPosition(rung());
        player->require<PlayerNetworkAnimatorTrigger>().SetAnimationSpeed(stick, false);
        // Going down, progress runs from the top, so the sign is turned: a stick pulled to -1 at a
        // speed of 0.01 gives +0.01. From the first rung at 0.03, a full stick reaches the end in
        // about 97 steps.
        progress += stick * std::abs(climbSpeed) * (goesUp ? 1.0f : -1.0f);
        if (progress >= 1 || progress < 0) co_return GetOffLadder(progress >= 1);
        co_await nextStep();
    }
    // The climber died. Whoever is revived must not find their controls still taken.
    end(getOffLadder);
}

void Ladder::end(const Ref<Event>& event) {
    climbRoutine.stop();
    shared<InUse>().ladder = nullptr;
    callIfSet(event);
    if (auto* avatar = ofLocalPlayer<PlayerNetworkAnimatorTrigger>(runtime()))
        avatar->SetAnimationSpeed(1, true);
    limitPickUp(runtime(), false);
}

void LadderTrigger::onTriggerEnter(Collider& other) {
    // A climb can carry the player through such a volume, and must not set off another one.
    if (!isLocalPlayerBody(other) || Ladder::isUsing(runtime())) return;
    const auto* inventory = ofLocalPlayer<Carrier>(runtime());
    if (!inventory || inventory->canClimb()) callIfSet(startClimbEvent);
}

} // namespace game
