#pragma once

#include "content/kit/builder.h"
#include "engine/anim/animator.h"

/// The entries of event lists. Each acts on the phone where the event runs, unless it is wrapped in
/// `onEveryPeer` or `onHost`; those two must lie below an `Identity`.
namespace content {

/// Any action, set up by a function: `action<ActionDamagePlayer>([](auto& hit) { hit.damagePoints = 10; })`.
template <class Action, class SetUp>
Wire action(SetUp setUp) {
    return [setUp](Builder& holder) -> Component& {
        auto& made = holder.add<Action>();
        setUp(made);
        return made;
    };
}

template <class Action>
Wire action() {
    return action<Action>([](Action&) {});
}

/// The function should hold `Ref`s, not builders: it is called long after the build.
Wire call(std::function<void()> function);

/// A method, or a command, of a component. Nothing happens once that is gone.
template <std::derived_from<Component> T, class Method, class... Args>
Wire call(T& component, Method method, Args... args) {
    return call([target = Ref(component), method, args...] {
        if (target) (*target.*method)(args...);
    });
}

Wire runEvent(Ref<Event> event);
/// In game time. It is called off when the event's object is switched off.
Wire after(float seconds, const Wires& wires);
/// Here at once, and on the other phones when the host has passed it on.
Wire onEveryPeer(const Wires& wires);
inline Wire onEveryPeer(const Wire& wire) {
    return onEveryPeer(Wires{wire});
}
/// Like `onEveryPeer`, but this phone waits too, so that all run competing starts in the same order.
Wire inHostOrder(const Wires& wires);
Wire onHost(const Wires& wires);
inline Wire onHost(const Wire& wire) {
    return onHost(Wires{wire});
}
/// For an event that runs on every peer: like `onHost`, but only the host's own start counts.
Wire ifHost(const Wires& wires);
/// Only if the condition holds on this phone at that moment.
Wire when(bool (*condition)(Runtime&), const Wires& wires);
/// Ignores the starts that follow a run too closely.
Wire atMostEvery(float seconds, const Wires& wires);

Wire show(Ref<Object> object);
Wire hide(Ref<Object> object);
Wire enable(Ref<Component> component, bool state = true);
Wire trigger(Ref<Animator> animator, std::string name);

Wire playSound(Sound clip, const Voicing& voicing = {});
/// Never the same one twice in a row, each a little off its pitch.
Wire playOneOf(std::vector<Sound> clips, const Voicing& voicing = {});
Wire shakeCamera(float seconds, float intensity);

// On the local player.

Wire damagePlayer(float points);
Wire killPlayer();
Wire teleportPlayerTo(Ref<Object> target);
/// Takes away, or gives back, the walking and the look.
Wire setControls(bool walk, bool look);
/// A body animation on every phone, which late joiners get too; the arms hold on to their item or not.
Wire poseAvatar(std::string animation, bool keepsArms);

} // namespace content
