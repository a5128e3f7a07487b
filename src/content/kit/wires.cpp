/*
 * Turns short calls into recipes for the actions of an event. A call builds nothing yet: it
 * returns a `Wire` that later adds one action component to the holder it is given and fills in its
 * fields. Actions with plain fields are made by `action`; those that need an event, an action list
 * or a sound of their own go through `composite`, which passes them the holder too. The recipes
 * copy their arguments, nested wires included, so the caller's lists need not outlive the call.
 */
#include "content/kit/wires.h"

#include "game/common/camera_effects.h"
#include "game/common/display_actions.h"
#include "game/common/object_actions.h"
#include "game/common/routing_actions.h"
#include "game/common/sound_actions.h"
#include "game/items/hands.h"
#include "game/player/player_actions.h"
#include "game/player/player_health.h"
#include "game/sync/avatar_sync.h"
#include "game/sync/network_actions.h"

namespace content {
namespace {

/// Like `action`, for those that build more on the same object.
template <class Action, class SetUp>
Wire composite(SetUp setUp) {
    return [setUp](Builder& holder) -> Component& {
        auto& made = holder.add<Action>();
        setUp(made, holder);
        return made;
    };
}

Wire setActivity(Ref<Object> object, bool state) {
    return action<ActionSetGameobjectActivity>([=](auto& made) {
        made.targets = {object};
        made.state = state;
    });
}

} // namespace

Wire call(std::function<void()> function) {
    return action<ActionRunBoundEvents>([=](auto& made) { made.boundEvent.connect(function); });
}

Wire runEvent(Ref<Event> event) {
    return action<ActionRunEvents>([=](auto& made) { made.eventsToRun = {event}; });
}

Wire after(float seconds, const Wires& wires) {
    return composite<ActionRunEvents>([=](auto& made, Builder& holder) {
        // The wires become one new event, since this action starts events and not single actions;
        // the one delay holds for the whole list.
        made.eventsToRun = {holder.event(wires)};
        made.delay = seconds;
    });
}

Wire onEveryPeer(const Wires& wires) {
    return composite<ActionRunNetworkActions>(
        [=](auto& made, Builder& holder) { made.actionsToRun = holder.actions(wires); });
}

Wire inHostOrder(const Wires& wires) {
    return composite<ActionRunNetworkEvent>([=](auto& made, Builder& holder) {
        made.eventToRun = holder.event(wires);
        // True would let the starting phone run ahead, and two phones that start at the same
        // moment could then run their lists in different orders.
        made.runFirstOnClient = false;
    });
}

Wire onHost(const Wires& wires) {
    return composite<ActionRunServerEvent>(
        [=](auto& made, Builder& holder) { made.serverEvents = {holder.event(wires)}; });
}

Wire ifHost(const Wires& wires) {
    return composite<ActionRunServerEvent>([=](auto& made, Builder& holder) {
        made.serverEvents = {holder.event(wires)};
        // When an event runs on three phones, each starts this action, and `onHost` would run the
        // list three times on the host. The flag leaves only the host's own start.
        made.ignoreClientCalls = true;
    });
}

Wire when(bool (*condition)(Runtime&), const Wires& wires) {
    return composite<ActionRunBoundEvents>([=](auto& made, Builder& holder) {
        // The event is built once, during set-up, and the listener keeps a reference to it. The
        // condition is asked anew at each start; a start that fails it is dropped, not kept for
        // later.
        made.boundEvent.connect([condition, &event = holder.event(wires)] {
            if (condition(event.runtime())) event.CallActions();
        });
    });
}

Wire atMostEvery(float seconds, const Wires& wires) {
    return composite<ActionCallEventWithInterval>([=](auto& made, Builder& holder) {
        made.targetActions = holder.actions(wires);
        made.interval = seconds;
    });
}

Wire show(Ref<Object> object) {
    return setActivity(object, true);
}

Wire hide(Ref<Object> object) {
    return setActivity(object, false);
}

Wire enable(Ref<Component> component, bool state) {
    return action<ActionSetMonobiheaviorActivity>([=](auto& made) {
        made.script = component;
        made.state = state;
    });
}

Wire trigger(Ref<Animator> animator, std::string name) {
    return action<ActionSetAnimatorTrigger>([=](auto& made) {
        made.animator = animator;
        made.triggerName = name;
    });
}

Wire playSound(Sound clip, const Voicing& voicing) {
    return composite<ActionPlaySound>([=](auto& made, Builder& holder) {
        made.sound = holder.sound(clip, voicing);
        made.reportSoundToAi = voicing.isNoise;
    });
}

Wire playOneOf(std::vector<Sound> clips, const Voicing& voicing) {
    return composite<ActionPlayRandomeSound>([=](auto& made, Builder& holder) {
        // The source gets no clip of its own, as the action picks from `audioClips`.
        made.sound = holder.sound(nullptr, voicing);
        made.audioClips = clips;
        made.pitchVariation = 6;
        made.reportSoundToAi = voicing.isNoise;
    });
}

Wire shakeCamera(float seconds, float intensity) {
    return action<ActionShakeCamera>([=](auto& made) {
        made.duration = seconds;
        made.intensity = intensity;
    });
}

Wire damagePlayer(float points) {
    return action<ActionDamagePlayer>([=](auto& made) { made.damagePoints = points; });
}

Wire killPlayer() {
    return action<ActionDamagePlayer>([](auto& made) { made.killPlayer = true; });
}

Wire teleportPlayerTo(Ref<Object> target) {
    return action<TpPlayerToPosition>([=](auto& made) {
        made.target = target;
        made.rotateToTarget = true;
    });
}

Wire setControls(bool walk, bool look) {
    return action<ActionFP_ControllerActivity>([=](auto& made) {
        made.controller = walk;
        made.rotation = look;
    });
}

Wire poseAvatar(std::string animation, bool keepsArms) {
    const Wire body = action<ActionPlayerPlayNetworkAnimation>([=](auto& made) {
        made.animationName = animation;
        made.useLayers = keepsArms;
        made.rememberPosition = true;
    });
    const Wire hands = action<ActionIkSetHands>([=](auto& made) {
        // Exactly one of the two flags is set, so the hands either return to normal or follow the
        // animation.
        made.setHandsToNormal = keepsArms;
        made.setHandsToAnim = !keepsArms;
    });
    // A wire yields a single component, so both actions are built on the holder at set-up and one
    // listener starts the pair.
    return composite<ActionRunBoundEvents>([=](auto& made, Builder& holder) {
        made.boundEvent.connect([both = holder.actions({body, hands})] { startActions(both); });
    });
}

} // namespace content
