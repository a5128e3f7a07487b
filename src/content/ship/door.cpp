/*
 * Builds the rear door: two leaves that slide apart, the events that move them and a panel of
 * buttons on each side. A button runs openForAll or closeForAll, which goes through the host's
 * order and changes the synced state if it differs. The state's local events then trigger the
 * animator and the sound. The buttons come last, as they need the finished ShipDoor.
 */
#include "content/ship/door.h"

#include "content/kit/fixtures.h"
#include "content/kit/sounds.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "game/common/markers.h"
#include "game/sync/late_join.h"
#include "game/sync/network_actions.h"

namespace content {
namespace {
using namespace hull;

constexpr float kTravelTime = 0.7f;
constexpr Voicing kHydraulics{.range = 25, .isNoise = true};

Builder addLeaf(Builder frame, float side) {
    Builder leaf = frame.child("leaf", {side * kDoorHalfWidth / 2, kDoorHeight / 2, 0});
    leaf.shape(box({kDoorHalfWidth, kDoorHeight, 0.1f}), materials::panelled(rgb(0x6d7479)));
    // Puts the stripe at the edge where the leaves meet: the left leaf is centred on -0.6, and its
    // stripe is 0.5 to the right of that.
    leaf.shape(box({0.2f, kDoorHeight, 0.14f}).at({-side * (kDoorHalfWidth / 2 - 0.1f), 0, 0}),
               materials::hazardStripes);
    leaf.shape(box({0.7f, 0.14f, 0.16f}).at({side * 0.1f, -0.7f, 0}).row(3, {0, 0.7f, 0}),
               materials::panelled(rgb(0x3b4045)));
    leaf.add<BoxCollider>(Vec3{kDoorHalfWidth, kDoorHeight, 0.14f});
    return leaf;
}

void addButtons(Builder panel, const std::string& name, const ShipDoor& door) {
    panel.shape(bevelledBox({0.36f, 0.7f, 0.08f}, 0.02f), materials::darkSteel);
    fixtures::pushButton(panel.child(name + " open", {0, 0.16f, -0.05f}), materials::greenGlow, "Open door",
                         {runEvent(door.openForAll)});
    fixtures::pushButton(panel.child(name + " close", {0, -0.16f, -0.05f}), materials::redGlow, "Close door",
                         {runEvent(door.closeForAll)});
}

} // namespace

ShipDoor buildShipDoor(Builder ship) {
    Builder frame = ship.child("ship door", {0, 0, -kHalfLength - kWall / 2});
    Builder left = addLeaf(frame, -1), right = addLeaf(frame, 1);
    // Each leaf is 1.2 wide and moves 1.15, so 0.05 of it still shows when open. It is at most
    // 0.16 thick and so fits inside the wall of 0.25.
    const Vec3 slide{kDoorHalfWidth - 0.05f, 0, 0};
    auto& animator = frame.add<Animator>();
    animator.addState("closed").onTrigger("close", kTravelTime);
    animator.addState("open", Clip().offset(left, {{0, -slide}}).offset(right, {{0, slide}}))
        .onTrigger("open", kTravelTime);

    auto& state = frame.add<SyncEventStateOnConnection>();
    Builder speaker = frame.child("hydraulics", {0, 2, 0});
    // Silent for a newcomer, who is only being told how the door stands.
    const auto hiss = [&](Sound sound) {
        // `sound` is copied because it ends with this call, while `speaker` is only referred to
        // and lasts until buildShipDoor returns.
        return action<ActionCallEventOnClientReady>(
            [&, sound](auto& made) { made.eventToCall = speaker.event(playSound(sound, kHydraulics)); });
    };
    state.localActive = speaker.event(trigger(animator, "open"), hiss(sounds::shipDoorOpen));
    state.localInactive = speaker.event(trigger(animator, "close"), hiss(sounds::shipDoorClose));

    // Nobody runs ahead of the host, so that two players at the buttons leave it the same on every phone.
    const auto forAll = [&](Builder holder, bool open) -> Event& {
        Event& move = holder.event(call([&state, open] {
            // Compared when the event runs, not when it is set up, so a second push for the same
            // state changes nothing.
            if (state.IsActive != open) state.SyncState(open);
        }));
        return holder.event(inHostOrder({runEvent(move)}));
    };
    const ShipDoor door{frame, *state.localActive, *state.localInactive, forAll(frame, true),
                        forAll(frame, false)};
    door.openForAll.object().add<ShipDoorTag>();

    // Half the panel's depth of 0.08 is added to half the wall, so its back touches the wall. The
    // half turn makes the inner one face the cabin.
    addButtons(frame.child("inner panel", {-1.6f, 1.45f, kWall / 2 + 0.04f}, {0, 180, 0}), "door", door);
    addButtons(frame.child("outer panel", {-1.6f, 1.45f, -kWall / 2 - 0.04f}), "outer door", door);
    return door;
}

} // namespace content
