/*
 * Adds the emotes: a dance for the whole body, a pointing left hand, and the list and keys that
 * start them. Each emote is a pair of wire lists, one to start it and one to undo that; addEntry
 * turns the pair into events and hands them to one shared EmotesPlayer. The names given to the
 * animator are the triggers that the wires use later, so both must change together. The camera
 * hidden during a dance is made by addHands, which therefore has to run first.
 */
#include "game/items/emotes.h"

#include "content/avatar/equipment.h"
#include "content/avatar/player.h"
#include "content/kit/wires.h"
#include "game/common/constants.h"
#include "game/common/markers.h"
#include "game/common/object_actions.h"
#include "game/items/hands.h"

namespace content {
namespace {
using namespace widgets;

// Layer 0 holds the body's gaits and layer 1 the hand gestures, so pointing has a layer to itself.
constexpr int kFingerLayer = 2;

struct Emote {
    std::string name;
    bool standsUp;
    Wires start, stop;
};

/// A side-step with one fist pumping at a time.
Clip dancing(const Figure& figure) {
    constexpr float kBeat = 0.42f;
    // The last key repeats the first, so the loop closes without a jump. One sway takes both
    // beats, 0.84 in all, while bounce dips on each beat, at 0, 0.42 and 0.84, and rises between
    // them.
    const auto sway = [](Vec3 first, Vec3 second) {
        return Keys<Vec3>{{0, first}, {kBeat, second}, {2 * kBeat, first}};
    };
    const auto bounce = [](Vec3 down) {
        return Keys<Vec3>{{0, down}, {kBeat / 2, {}}, {kBeat, down}, {1.5f * kBeat, {}}, {2 * kBeat, down}};
    };
    Clip clip(2 * kBeat);
    clip.offset(figure.hips, bounce({0, -0.11f, 0}))
        .turn(figure.hips, sway({0, 22, 0}, {0, -22, 0}))
        .turn(figure.chest, sway({4, -12, 12}, {4, 12, -12}))
        .turn(figure.head, bounce({14, 0, 0}))
        .turn(figure.leftArm.shoulder, sway({-25, 0, -35}, {-125, 0, -15}))
        .turn(figure.rightArm.shoulder, sway({-125, 0, 15}, {-25, 0, 35}))
        .turn(figure.leftArm.elbow, sway({-110, 0, 0}, {-35, 0, 0}))
        .turn(figure.rightArm.elbow, sway({-35, 0, 0}, {-110, 0, 0}));
    // The legs fold by as much as the hips sink, so the feet stay down: thigh 0.44 * cos 29 plus
    // shin 0.48 * cos 27 is about 0.81, which is 0.11 less than the straight 0.92.
    for (const Figure::Leg& leg : {figure.leftLeg, figure.rightLeg})
        clip.turn(leg.thigh, bounce({-29, 0, 0})).turn(leg.knee, bounce({56, 0, 0}));
    return clip.looping();
}

void addPointingFinger(PlayerParts& player) {
    Builder finger = player.root.on(*player.figure.leftArm.hand).child("pointing finger").hidden();
    finger.shape(rod({0, -0.04f, 0.03f}, {0, -0.17f, 0.035f}, 0.018f, 5, 0.014f),
                 materials::fabric(rgb(0x2b3338)));
    player.root.extend(player.onLocalCopy,
                       {action<ActionChangeLayer>([own = Ref<Object>(finger)](auto& change) {
                           change.target = own;
                           change.targetLayerName = Constants::ItemLayerName;
                       })});
    player.animator.addState("stop pointing", Clip(), kFingerLayer).onTrigger("stop pointing", 0);
    player.animator.addState("point", Clip().activity(finger, {{0, true}}), kFingerLayer)
        .onTrigger("point", 0);
}

Wire handTrigger(std::string name) {
    return action<ActionPlayerPlayNetworkAnimation>([name](auto& made) { made.animationName = name; });
}

Wire moveHands(bool ActionIkSetHands::* where) {
    return action<ActionIkSetHands>([where](auto& made) { made.*where = true; });
}

// PlayEmotion stands last, after the stop event, start event and posture have been handed over.
// The button gets a second event, which passes the first to ActionRunEventAfterEmotion instead of
// playing it directly.
Event& addEntry(Builder holder, EmotesPlayer& emotes, const Emote& emote) {
    Event& play = holder.event(call(emotes, &EmotesPlayer::SetUpStopEvent, Ref(holder.event(emote.stop))),
                               call(emotes, &EmotesPlayer::SetUpStartEvent, Ref(holder.event(emote.start))),
                               call(emotes, &EmotesPlayer::SetStandUpOnPlay, emote.standsUp),
                               call(emotes, &EmotesPlayer::PlayEmotion, true));
    return holder.event(action<ActionRunEventAfterEmotion>([&](auto& made) {
        made.targetEvent = play;
        made.setEmotesActivity = true;
    }));
}

} // namespace

void addEmotes(PlayerParts& player) {
    player.animator.addState("dance", dancing(player.figure)).onTrigger("dance");
    addPointingFinger(player);
    // A dancer's swinging arms, and what they hold, would sweep across their own eyes.
    const Ref<Object> ownHands = player.camera->descendant("hands camera");
    const Emote all[] = {
        {"Dance",
         true,
         {poseAvatar("dance", false), hide(ownHands)},
         {poseAvatar("idle", true), show(ownHands)}},
        {"Point",
         false,
         {handTrigger("point"), moveHands(&ActionIkSetHands::setLeftHandToEmotion)},
         {handTrigger("stop pointing"), moveHands(&ActionIkSetHands::setHandsToNormal)}},
    };

    // Among the controls, so that an emote ends when they are taken away.
    Builder holder = player.root.on(group(*player.hud.controls, "emotes").object());
    auto& emotes = holder.child("emote player").add<EmotesPlayer>();
    const Dialog list = player.hud.addPanel("emote list", "Emotes", {380, 270});
    list.root.add<emotionListTag>();
    // Closes the list when the holder is disabled, which happens with the controls above it.
    holder.event(hide(list.root)).actionsOnDisable = true;

    Button& open = player.hud.addMenuButton("emote", icons::emote, Key::B);
    open.object().setParent(player.hud.controls.get(), Keep::LocalPose);
    open.clicked.connect([&root = list.root] { root.setActive(true); });

    int index = 0;
    for (const Emote& emote : all) {
        Button& entry = button(list.body, emote.name, row(float(index) * (theme::touchSize + theme::gap)));
        // The increment comes after the row has used the index: Dance gets row 0 and the 1 key,
        // Point row 1 and the 2 key.
        entry.object().add<KeyBinding>(Key(int(Key::Digit1) + index++));
        entry.clicked.connect(addEntry(holder, emotes, emote), &Event::CallActions);
    }
}

} // namespace content
