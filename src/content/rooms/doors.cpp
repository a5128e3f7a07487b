/*
 * Builds the facility's doors with their sounds: the double door between rooms, the main entrance,
 * the fire exits and the mimic that poses as one. Only the double door really opens; it switches
 * between a `shut` and an `open` child, and its changes go through the host. The other doors stay
 * solid and act through a handle, which teleports the player or, at the mimic, kills. The mimic
 * reuses the wall, leaf and handle of the fire exit, so a change to those helpers alters both.
 */
#include "content/rooms/doors.h"

#include "content/kit/lighting.h"
#include "content/kit/synth.h"
#include "content/kit/wires.h"
#include "content/rooms/props.h"
#include "game/common/markers.h"
#include "game/player/interaction.h"
#include "game/player/player_actions.h"
#include "game/sync/late_join.h"
#include "game/sync/network_actions.h"
#include "game/world/facility_generator.h"
#include "game/world/fire_exits.h"

namespace content {
namespace {
using namespace materials;
using namespace synth;
using props::patch;
using props::standing;

// Shared by the animation and the sounds, so that creak and slam keep time with the leaves.
constexpr float kSwingTime = 0.45f;
constexpr Voicing kDoorVoice{.range = 24, .isNoise = true};
/// Where a player's middle is, in front of a door, and how they are turned.
constexpr Vec3 kArrival{0, 1.1f, -1.3f}, kAwayFromDoor{0, 180, 0};
constexpr Color kExitGreen = rgb(0x50ff90);

Wave hingeCreak(const Glide& hertz) {
    return growl(kSwingTime, hertz, 0.3f).bandPass(1100, 4).fade(0.06f, 0.15f).level(0.35f);
}

Samples doorOpening() {
    return (metal(0.12f, 1300, 4) * 0.6f + thud(0.1f, 140) * 0.5f + hingeCreak({38, 70, 52}).after(0.05f))
        .room(0.7f)
        .level(0.55f);
}

Samples doorClosing() {
    // The blow falls at 0.45 - 0.03 = 0.42 seconds, just before the leaves come to rest.
    return (hingeCreak({60, 44}) + (thud(0.3f, 75) + metal(0.5f, 190, 6) * 0.6f).after(kSwingTime - 0.03f))
        .room(0.9f)
        .level(0.7f);
}

Samples heavyDoor() {
    const Wave bar = metal(0.2f, 620, 2) * 0.6f + thud(0.12f, 110);
    const Wave slam = thud(0.45f, 55) + metal(0.9f, 115, 9) * 0.7f;
    // The creak starts at 0.1 and lasts 0.45, so it ends as the slam comes in at 0.55.
    return (bar + hingeCreak({30, 48, 36}).after(0.1f) + slam.after(0.55f)).room(1.3f, 0.35f).level(0.75f);
}

Samples lockedRattle() {
    return (metal(0.1f, 760, 5) + thud(0.08f, 130) * 0.8f).repeated(4, 0.11f).room(0.3f).level(0.55f);
}

Samples mimicBite() {
    const Wave roar = growl(0.9f, {70, 130, 55}, 1)
                          .mouth(Vowel::Ah, Vowel::Oh, 2)
                          .distorted(5)
                          .fade(0.02f, 0.4f)
                          .level(0.8f);
    const Wave crunch = thud(0.3f, 60) + crackle(0.35f, {1500, 100}).bandPass(1400, 0.7f).level(0.9f) +
                        metal(0.4f, 160, 3) * 0.5f;
    // The crunches come at 0.4 and 0.8 seconds, close to the two moments when the jaw in
    // `buildMimic` shuts.
    return (roar + crunch.repeated(2, 0.4f).after(0.4f)).room(1).level(0.9f);
}

Samples mimicBreath() {
    // A breath of 2.4 seconds in a loop of 5 leaves a pause of about 2.6.
    return noise(2.4f).bandPass({380, 620, 300}, 3).swell({0, 1, 0.1f, 0.7f, 0}).wrapped(5).level(0.3f);
}

/// Half of a double door, from its hinge along +x, alike on both sides.
void swingingLeaf(Builder hinge, const Material& paint) {
    constexpr float kWidth = kDoorwayWidth / 2, kMiddle = kWidth / 2;
    // The leaf is 0.02 lower than the doorway and raised by 0.01, which leaves the same slit above
    // and below.
    hinge.shape(standing({kWidth, kDoorwayHeight - 0.02f, 0.08f}, {kMiddle, 0.01f, 0}), paint);
    // Details are modelled on the face towards -z, and scaling z by -1 copies them to the other
    // one.
    const auto onBothSides = [&](const Shape& shape, const Material& material) {
        hinge.shape(shape + shape.scaled({1, 1, -1}), material);
    };
    onBothSides(patch({0.56f, 0.76f}, {kMiddle, 1.95f, -0.045f}) +
                    patch({kWidth - 0.12f, 0.4f}, {kMiddle, 0.28f, -0.045f}),
                steel);
    onBothSides(patch({0.02f, kDoorwayHeight}, {kWidth - 0.01f, kDoorwayHeight / 2, -0.045f}), rubber);
    // The pane lies at 0.05, before its steel frame at 0.045, which in turn lies before the leaf's
    // face at 0.04. At equal depths the surfaces would flicker. The frame shows 0.05 wide all
    // round.
    onBothSides(patch({0.46f, 0.66f}, {kMiddle, 1.95f, -0.05f}), painted(rgb(0x16222a)));
    hinge.shape(box({0.05f, 0.36f, 0.2f}).at({kWidth - 0.13f, 1.2f, 0}), brass);
}

// The lit plate is 0.065 in front of the middle of a case that is 0.12 deep, so it clears the case
// by 0.005.
void exitLamp(Builder holder, Vec3 position, Color color) {
    holder.shape(box({0.46f, 0.4f, 0.12f}).at(position), darkSteel)
        .shape(plate({0.38f, 0.32f}).at(position - kForward * 0.065f),
               {.texture = textures::exitSign, .tint = color, .glow = 1});
    // Not baked: it is no part of the room that it stands in.
    holder.lamp(position + Vec3(0, -0.2f, -0.7f), color, 2.8f, 0.6f).baked = false;
}

/// The steel wall that fills a doorway, with a frame for a single door and a sign above.
void fireDoorSurround(Builder wall, Color sign) {
    wall.shape(standing({kDoorwayWidth, kDoorwayHeight, 0.06f}, {0, 0, -0.03f}), panelled(rgb(0x70747a)))
        .shape(patch({1.5f, 2.32f}, {0, 1.16f, -0.065f}), hazardStripes);
    // This collider closes the doorway for good. Nobody walks through such a door; whatever
    // happens is up to its handle.
    wall.add<BoxCollider>(Vec3(kDoorwayWidth, kDoorwayHeight, 0.1f), Vec3(0, kDoorwayHeight / 2, -0.05f));
    exitLamp(wall, {0, 2.55f, -0.12f}, sign);
}

/// Hangs from its top edge.
Builder fireDoorLeaf(Builder wall) {
    // The origin is the top edge at 2.2 and the leaf reaches 2.18 down from it, ending 0.02 above
    // the floor. The mimic depends on this pivot, since it lifts the leaf like a flap by turning
    // it about x.
    return wall.child("leaf", {0, 2.2f, -0.11f})
        .shape(box({1.24f, 2.18f, 0.07f}).at({0, -1.09f, 0}), signalRed)
        .shape(box({1, 0.07f, 0.05f}).at({0, -1.1f, -0.11f}) +
                   box({0.08f, 0.16f, 0.1f}).at({0.5f, -1.1f, -0.08f}).andMirrored() +
                   patch({1.1f, 0.3f}, {0, -1.98f, -0.04f}),
               steel)
        .shape(patch({0.6f, 0.2f}, {0, -0.5f, -0.04f}), enamel);
}

// Gives only the volume that can be used. The caller adds the prompt and what it does.
Builder fireDoorHandle(Builder wall) {
    return wall.child("fire door").handle({1.3f, 2.2f, 0.3f}, {0, 1.1f, -0.2f});
}

/// In front of a door block, which is level with the doorway frame's face.
Builder inDoorway(Builder root) {
    root.add<Identity>();
    return root.child("wall", {0, 0, kInner - 0.08f});
}

Builder mainDoor(Builder place, const std::string& name) {
    // Half the width of a post is added to half the doorway, so the post's inner face is flush
    // with the opening.
    constexpr float kPost = kDoorwayWidth / 2 + 0.15f;
    place.prop(standing({0.3f, kDoorwayHeight, 0.3f}, {kPost, 0, -0.15f}).andMirrored() +
                   standing({2 * kPost + 0.3f, 0.3f, 0.3f}, {0, kDoorwayHeight, -0.15f}),
               hazardStripes);
    // A leaf extends along +x from its hinge. The right one is turned by 180 degrees, so that both
    // reach for the middle. Nothing animates these leaves.
    for (const float side : {-1.0f, 1.0f})
        swingingLeaf(place.child("leaf", {side * kDoorwayWidth / 2, 0, -0.12f}, {0, side < 0 ? 0 : 180, 0}),
                     machineBlue);
    place.shape(box({0.9f, 0.14f, 0.3f}).at({0, kDoorwayHeight + 0.55f, -0.15f}), darkSteel)
        .shape(box({0.76f, 0.08f, 0.2f}).at({0, kDoorwayHeight + 0.44f, -0.16f}), warmGlow);
    place.lamp({0, kDoorwayHeight + 0.2f, -1}, props::kWarmLight, 5, 0.4f).baked = false;
    return place.child(name).handle({kDoorwayWidth, kDoorwayHeight, 0.2f}, {0, kDoorwayHeight / 2, -0.35f});
}

} // namespace

void buildDoor(Builder& root) {
    constexpr float kOpenAngle = 92;
    root.add<Identity>();
    root.add<NavIgnored>();
    Builder frame = root.child("frame", {0, 0, kCell / 2});
    Builder left = frame.child("left leaf", {-kDoorwayWidth / 2, 0, 0});
    Builder right = frame.child("right leaf", {kDoorwayWidth / 2, 0, 0}, {0, 180, 0});
    swingingLeaf(left, machineGreen);
    swingingLeaf(right, machineGreen);
    lightDoor(frame, {0, 1.5f, 1}, {0, 1.5f, -1});

    // Whatever is below one of these two works only in that state.
    Builder shut = frame.child("shut"), open = frame.child("open").hidden();
    auto& state = root.add<DungeonDoorSyncOnConnect>();
    auto& animator = frame.add<Animator>();
    // Each clip is a single pose at time 0; the swing comes from the `kSwingTime` given to the
    // trigger. The right leaf is already turned by 180 degrees, so opposite angles carry both
    // leaves to the same side, and a negative `angle` carries them to the other.
    const auto swungTo = [&](float angle) {
        return Clip().turn(left, {{0, {0, -angle, 0}}}).turn(right, {{0, {0, angle, 0}}});
    };
    animator.addState("shut", swungTo(0)).onTrigger("shut", kSwingTime);
    animator.addState("from", swungTo(kOpenAngle)).onTrigger("from", kSwingTime);
    animator.addState("to", swungTo(-kOpenAngle)).onTrigger("to", kSwingTime);
    Event& creak = frame.event(playSound(doorOpening, kDoorVoice));
    Event& slam = frame.event(playSound(doorClosing, kDoorVoice));

    // The host puts the changes in order, so that two players on opposite sides end up with the same door.
    const auto inHostOrder = [&](Event& change) {
        // `change` hangs below `shut` or `open`, while this wrapper is on the frame and can always
        // be reached. If two players push at once, the first change hides `shut`, and the second
        // then finds its event inactive and does nothing.
        Event& ifStillPossible = frame.event(runEvent(change));
        return runEvent(frame.event(action<ActionRunNetworkEvent>([&ifStillPossible](auto& made) {
            made.eventToRun = ifStillPossible;
            made.runFirstOnClient = false;
        })));
    };
    // Makes one way of opening and returns two events: the bare swing, and the push that a player
    // triggers, which adds the creak and the host's ordering. `remember` records the way in
    // `state`.
    const auto opener = [&](const char* way, void (DungeonDoorSyncOnConnect::*remember)(), float side) {
        // This event is silent and on the frame, so `state` can run it as `localOpenFrom` or
        // `localOpenTo` without a creak and without asking the host.
        Event& swing = frame.event(call(state, remember), trigger(animator, way), hide(shut), show(open));
        // One handle stands on each side of the door, and the one that is used decides the way. It
        // spans 0.07 to 0.17 from the middle and so stays clear of the collider, which ends at
        // 0.05.
        Event& push = shut.child("shut door", {0, 0, side * 0.12f})
                          .handle({kDoorwayWidth, kDoorwayHeight, 0.1f}, {0, kDoorwayHeight / 2, 0})
                          .usable("Open door", {inHostOrder(shut.event(runEvent(creak), runEvent(swing)))});
        return std::pair<Ref<Event>, Ref<Event>>(swing, push);
    };
    const auto [swingFrom, pushFrom] = opener("from", &DungeonDoorSyncOnConnect::SetOpenFrom, -1);
    state.localOpenFrom = swingFrom;
    state.localOpenTo = opener("to", &DungeonDoorSyncOnConnect::SetOpenTo, 1).first;
    // Being below `shut`, the collider goes away as the door opens, and the doorway can be walked
    // through.
    shut.add<BoxCollider>(Vec3(kDoorwayWidth, kDoorwayHeight, 0.1f), kUp * (kDoorwayHeight / 2));
    // Whoever opens the door through the tag runs the same push as a player on the "from" side,
    // host order and creak included.
    shut.add<DungeonDoorTag>().OpenDoorEvent = pushFrom;

    // The event hangs on `open`, which it hides as its last action, after `shut` has been shown.
    const Wire close =
        inHostOrder(open.event(call(state, &DungeonDoorSyncOnConnect::CloseDoor), runEvent(slam),
                               trigger(animator, "shut"), show(shut), hide(open)));
    // The handles are on the two sides of the doorway, where the open leaves stand, and leave its
    // middle clear. They reach half a doorway's width to the front and to the back, so they cover
    // the leaves whichever way these were opened.
    Builder edges = open.child("open door");
    for (const float side : {-1.0f, 1.0f})
        edges.handle({0.3f, kDoorwayHeight, kDoorwayWidth},
                     {side * (kDoorwayWidth / 2 - 0.1f), kDoorwayHeight / 2, 0});
    edges.usable("Close door", {close});
}

void buildFireExit(Builder& root) {
    Builder wall = inDoorway(root);
    fireDoorSurround(wall, kExitGreen);
    fireDoorLeaf(wall);
    auto& exit = root.add<FireExitInside>();
    // The arrival point is in front of this very door, not of the one outdoors.
    exit.target = wall.child("arrival", kArrival, kAwayFromDoor);
    // `actions` returns a list; with a single wire in it, `front` is the sound that every peer
    // plays.
    exit.ActionPlaySoundForAllPlayers = wall.actions({onEveryPeer(playSound(heavyDoor, kDoorVoice))}).front();
    fireDoorHandle(wall).usable<WaitEvent>("Exit", {call(exit, &FireExitInside::TeleportToTargetDoor)});
}

void buildMimic(Builder& root) {
    // The victim dies at this moment, while the jaw is still coming down; it is nearly shut 0.05
    // seconds later.
    constexpr float kBiteTime = 0.4f;
    Builder wall = inDoorway(root);
    // What gives it away: a sign that is a little too yellow, and its breath.
    fireDoorSurround(wall, rgb(0xa4f060));
    wall.soundLoop(mimicBreath, {.range = 4, .volume = 0.6f});
    Builder jaw = fireDoorLeaf(wall);

    const Shape fang = lathe({{0.07f, 0}, {0, 0.34f}}, 4);
    // The maw is as large as the leaf and lies between it and the wall, level with the leaf's back
    // at -0.11 + 0.035 = -0.075. It stays hidden until the bite.
    Builder maw = wall.child("maw", {0, 0, -0.075f}).hidden();
    maw.shape(patch({1.24f, 2.18f}, {0, 1.1f, 0}), painted(rgb(0x7a1820)))
        .shape(lathe({{0.5f, 0}, {0, 0.01f}}, 8)
                   .turned({-90, 0, 0})
                   .scaled({1, 1.7f, 1})
                   .at({0, 1.15f, -0.005f}),
               painted(rgb(0x140406)))
        .shape(fang.turned({-70, 0, 20}).at({0.55f, 0.2f, 0}).row(7, kUp * 0.29f).andMirrored(), enamel)
        .shape(pipe({{0, 0.8f, 0}, {0, 0.75f, -0.4f}, {0.05f, 1, -0.75f}}, 0.1f), painted(rgb(0xc05060)));
    // A child of the jaw, so these fangs swing with the leaf, while those of the maw stay on the
    // wall.
    Builder fangs = jaw.child("fangs").hidden();
    fangs.shape(fang.turned({90, 0, 0}).at({0.52f, -2.05f, 0.03f}).row(6, kUp * 0.29f).andMirrored(), enamel);

    auto& animator = wall.add<Animator>();
    // Maw and fangs show for 0.8 seconds, until the jaw is back at rest and covers them again.
    const Keys<bool> bared{{0, true}, {2 * kBiteTime, false}};
    animator.addState("lurk");
    // The jaw is up at 85 degrees after 0.12 seconds, snaps down to 8 at 0.45, opens again to 45
    // at 0.62 and is shut at 0.8. The clip lasts 1 second, and then the door lurks again and can
    // bite anew.
    animator
        .addState("bite", Clip(1)
                              .turn(jaw, {{0, {}},
                                          {0.12f, {85, 0, 0}},
                                          {0.32f, {95, 0, 0}},
                                          {kBiteTime + 0.05f, {8, 0, 0}},
                                          {0.62f, {45, 0, 0}},
                                          {2 * kBiteTime, {}}})
                              .activity(maw, bared)
                              .activity(fangs, bared))
        .onTrigger("bite", 0)
        .then("lurk", 0);
    // Prompt and handle are those of the real exit. Bite and roar go to every peer, but the
    // shaking and the death stand outside `onEveryPeer`, so that they are not sent to the others.
    fireDoorHandle(wall).usable<WaitEvent>(
        "Exit",
        {onEveryPeer({trigger(animator, "bite"), playSound(mimicBite, {.range = 35, .isNoise = true})}),
         shakeCamera(kBiteTime, 0.05f), after(kBiteTime, {killPlayer()})});
}

// Joins two places by a pair of passages. Each handle needs an arrival point at the other place,
// so both places must exist before this is called.
void addMainDoors(Builder outdoors, Builder indoors) {
    outdoors.add<Identity>();
    outdoors.add<DungeonEntrenceTag>();
    const auto soundAt = [](Builder place) {
        return runEvent(place.event(onEveryPeer(playSound(heavyDoor, kDoorVoice))));
    };
    // Made once for each place and shared by both passages, so the door is heard on both sides
    // whichever way someone goes.
    const Wire soundOutdoors = soundAt(outdoors), soundIndoors = soundAt(indoors);
    const auto passage = [&](Builder door, const char* prompt, Builder to) {
        // Unlike at the fire exits, the arrival point is made at the destination: "Enter" sets the
        // player down indoors, before the main exit and facing away from it.
        const Ref<Object> arrival = to.child("arrival", kArrival, kAwayFromDoor);
        // The player and what `ActionTpPlayerWithHold` looks after get the same target. The lambda
        // copies the reference, because `arrival` is local to this call.
        door.usable<WaitEvent>(prompt,
                               {teleportPlayerTo(arrival),
                                action<ActionTpPlayerWithHold>([=](auto& hold) { hold.target = arrival; }),
                                soundOutdoors, soundIndoors});
    };
    passage(mainDoor(outdoors, "main entrance"), "Enter", indoors);
    passage(mainDoor(indoors, "main exit"), "Exit", outdoors);
    exitLamp(indoors, {0, kDoorwayHeight + 1, -0.06f}, kExitGreen);
}

void addOutdoorFireExit(Builder place, FacilityGenerator& generator, int index) {
    place.add<Identity>();
    fireDoorSurround(place, kExitGreen);
    fireDoorLeaf(place);
    auto& exit = place.add<FireExitOutside>();
    // The index tells the outdoor exits apart, and the component gets the generator beside it, so
    // each exit on a moon needs its own number.
    exit.Index = index;
    exit.facilityGeneration = generator;
    exit.targetToTP = place.child("arrival", kArrival, kAwayFromDoor);
    exit.ActionPlaySoundForAllPlayers =
        place.actions({onEveryPeer(playSound(heavyDoor, kDoorVoice))}).front();
    // The rattle is an event on every peer, handed to the component beside the sound of the
    // opening door. The handle itself only calls `UseDoor`.
    exit.lockedEvent = place.event(onEveryPeer(playSound(lockedRattle, kDoorVoice)));
    fireDoorHandle(place).usable<WaitEvent>("Enter", {call(exit, &FireExitOutside::UseDoor)});
}

} // namespace content
