/*
 * Gives the ship what it needs to travel and gives scenes the means to work it. `addTransit` puts
 * the volumes, the decoy door and a `DoorRemote` on the ship itself. Scenes are built apart from
 * the ship, so `setShipDoor` looks for that remote when it runs instead of holding the door.
 * `addLever` builds a lever with no purpose but the hand hold; its caller extends `pulled` with a
 * meaning and runs `swing` to throw it, as `addLaunchLever` does.
 */
#include "content/ship/transit.h"

#include "content/kit/baking.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/ship/hull.h"
#include "game/common/markers.h"
#include "game/economy/quota.h"
#include "game/items/hands.h"
#include "game/player/interaction.h"
#include "game/session/travel.h"
#include "game/world/map_following.h"
#include "game/world/ship_bounds.h"
#include "game/world/take_off.h"

namespace content {
namespace {
using namespace hull;
using namespace synth;

/// How a scene finds the door's events.
struct DoorRemote : Component {
    Ref<Event> open, close;
};

Samples leverThrow() {
    // Five clicks 0.06 s apart are over at about 0.3 s and the thud comes at 0.33 s, close to the
    // end of the arm's 0.35 s throw. Change the two together.
    const Wave ratchet = metal(0.06f, 1500, 3).repeated(5, 0.06f).level(0.3f);
    return (ratchet + (thud(0.3f, 90) + metal(0.5f, 260, 7).level(0.5f)).after(0.33f))
        .room(0.3f)
        .level(0.65f);
}

// Lasts 2.4 s, the same as `kSpinUp` in `addLaunchLever`, so the sound ends as the trip is asked
// for.
Samples jumpDrive() {
    const Wave whine = saw(2.4f, {40, 70, 260}).lowPass({200, 500, 2200}, 3).level(0.5f);
    return (whine + rumble(2.4f, 130)).fade(1.2f, 0.25f).level(0.7f);
}

bool isEmployed(Runtime& runtime) {
    // A deadline of 0 still counts as employed; a negative one does not.
    return Ref(runtime.find<quota>())->deadline >= 0;
}

// Takes two opposite corners, the lower one first, and turns them into a size and a centre. With
// them swapped the size would be negative.
Builder addVolume(Builder ship, std::string name, Vec3 from, Vec3 to) {
    const Builder volume = ship.child(std::move(name));
    volume.triggerBox(to - from, (from + to) / 2.0f);
    return volume;
}

/// The puller's left hand goes along with the lever's bar.
Wires holdOn(Builder arm, float barHeight) {
    // Counted from the pull, and independent of what the lever goes on to do: the hands are let go
    // after 0.9 s even if nothing is launched.
    constexpr float kHoldTime = 0.9f;
    arm.add<MainShipTag>().handleTarget =
        arm.child("hand hold", {-0.06f, barHeight + 0.04f, -0.08f}, {0, 0, -90});
    return {action<ActionIkSetHands>([](auto& reach) { reach.setLeftHandToHandle = true; }),
            after(kHoldTime, {action<ActionIkSetHands>([](auto& letGo) { letGo.setHandsToNormal = true; })})};
}

} // namespace

void addTransit(const ShipParts& ship) {
    constexpr float kSide = kHalfWidth + kWall, kEnd = kHalfLength + kWall, kFootOfSteps = -11.4f;
    auto& remote = ship.root.add<DoorRemote>();
    // Holds the door's own events, so opening through the remote does just what the door's own use
    // of them does.
    remote.open = ship.door.openForAll;
    remote.close = ship.door.closeForAll;

    const Builder bounds = addVolume(ship.root, "bounds", {-kSide, -kWall, -kEnd}, {kSide, kRoof, kEnd});
    bounds.add<DontDrestroyOnLoad>();

    // The porch, the steps and the roof stay with the ship too, although nothing on them travels.
    const Builder aboard =
        addVolume(ship.root, "aboard", {-kSide, -0.1f, kFootOfSteps}, {kSide, 2 * kRoof, kEnd});
    aboard.add<MakeMapChildrenOnTrigger>();

    // Its centre is 0.04 inside the outer face of the rear wall and it is 0.04 thick, so it lies
    // within the wall's depth and does not stick out.
    const Builder decoy = ship.root.child("decoy door", {0, kDoorHeight / 2, -kEnd + 0.04f});
    decoy.solid(box({2 * kDoorHalfWidth, kDoorHeight, 0.04f}), materials::panelled(rgb(0x6d7479)));
    decoy.shape(box({0.4f, kDoorHeight, 0.06f}), materials::hazardStripes);
    bakeAs(decoy, BakeRole::Removable).add<ShipDoorDecoyTag>();

    // Loot counts as the ship's from the moment that it lies aboard, and not only from the next trip.
    auto& itemArrives = bounds.add<OnTriggerEnterEvent>();
    itemArrives.forItems = true;
    // The component serves as its own exit event, so the action added to it below covers items
    // that leave as well as those that enter.
    itemArrives.onExitEvent = itemArrives;
    bounds.extend(itemArrives, {action<ActionDontDestroyOnLoadItems>([](auto& keep) { keep.move = true; })});
}

Lever addLever(Builder holder, const std::string& prompt, bool startsForward) {
    constexpr float kThrow = 32, kLength = 0.5f;
    const Builder mount = holder.child("lever mount", {0, 1.02f, kHalfLength - 0.55f}, {-18, 0, 0});
    mount.shape(bevelledBox({0.52f, 0.1f, 0.56f}, 0.02f), materials::rubber);
    mount.shape(box({0.07f, 0.11f, 0.56f}).at(kRight * 0.29f).andMirrored(), materials::hazardStripes);
    mount.shape(cylinder(0.15f, 0.36f).turned({0, 0, 90}).at(kUp * 0.03f), materials::darkSteel);

    // The arm rests 32 degrees to one side and is thrown to 32 degrees on the other, a swing of
    // 64. `startsForward` picks the side.
    const float rest = startsForward ? kThrow : -kThrow;
    const Builder arm = mount.child("lever arm", {}, {rest, 0, 0});
    arm.shape(beam({0.12f, 0, 0}, {0.12f, kLength, 0}, {0.035f, 0.05f}).andMirrored(), materials::steel);
    arm.shape(rod({-0.19f, kLength, 0}, {0.19f, kLength, 0}, 0.042f, 8), materials::signalRed);
    auto& animator = mount.add<Animator>();
    animator.addState("rest");
    // The clip is a single pose, so the movement comes from the 0.35 s blend into it.
    animator.addState("thrown", Clip().rotation(arm, {{0, {-rest, 0, 0}}})).onTrigger("throw", 0.35f);

    // A child of the mount and not of the arm, so the box that players aim at stays put while the
    // arm swings.
    const Builder grip = mount.child("lever").handle({0.6f, 0.7f, 0.7f}, kUp * 0.25f);
    Event& pulled = mount.event(holdOn(arm, kLength));
    grip.usable<WaitEvent>(prompt, {runEvent(pulled)});
    // `swing` hides the grip first, so the lever cannot be pulled again once thrown. `pulled` does
    // not do so by itself: a pull that leads nowhere leaves the lever ready for another try.
    return {grip, pulled, mount.event(hide(grip), trigger(animator, "throw"), playSound(leverThrow))};
}

void addLaunchLever(Builder scene) {
    constexpr float kSpinUp = 2.4f;
    const Builder helm = scene.child("helm");
    helm.add<Identity>();
    helm.add<DecoyDoorActivity>();
    auto& travel = helm.add<serverChangeTargetScene>();
    const Lever lever = addLever(helm, "Start the ship", false);
    const Wire go = call(travel, &serverChangeTargetScene::RequestSceneChange);
    // The throw, the sound and the shake are for all who run this, but the door and the trip are
    // left to the host, so the scene change is asked for once. The door is shut at the start of
    // the spin-up, 2.4 s before leaving.
    const Wire launch =
        inHostOrder({runEvent(lever.swing), playSound(jumpDrive, {.range = 0}), shakeCamera(kSpinUp, 0.015f),
                     ifHost({setShipDoor(false), after(kSpinUp, {go})})});
    // The check wraps the whole launch, the swing included, so without a job the lever stays at
    // rest and can be used later.
    helm.extend(lever.pulled, {when(isEmployed, {launch})});
}

Wire setShipDoor(bool open) {
    return [open](Builder& holder) -> Component& {
        // The search happens when the wire runs, not when it is made, because the ship may be
        // spawned after the scene is built. If there is no ship yet, nothing happens.
        return call([&runtime = holder->runtime(), open] {
            if (const auto* remote = runtime.find<DoorRemote>())
                callIfSet(open ? remote->open : remote->close);
        })(holder);
    };
}

} // namespace content
