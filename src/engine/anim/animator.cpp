/*
 * Plays clips through one state machine per layer and blends them into a pose. Each frame Pass
 * calls update, which enters requested or first states, follows triggers, advances the clips,
 * writes the pose and last runs the callbacks. Callbacks and clip events are gathered in due_ on
 * the way instead of being called on the spot, because they may call back into the animator and
 * change what is being walked through. In each layer `playing` runs from oldest to newest, and its
 * last entry is the current state.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// Runs the live animators in each frame.
class Animator::Pass : public System {
public:
    std::vector<Animator*> animators;

    void animate() override {
        // A copy, because a clip may switch another animator on or off.
        for (Animator* animator : std::vector(animators))
            if (animator->isLive()) animator->update(animator->deltaTime());
    }
};

Animator::State& Animator::State::onTrigger(std::string trigger, float fade, std::vector<std::string> from) {
    // An empty `from` lets the trigger in from whatever state is current.
    entrances_.push_back({std::move(trigger), fade, std::move(from)});
    return *this;
}

Animator::State& Animator::State::then(std::string next, float fade) {
    next_ = std::move(next);
    nextFade_ = fade;
    return *this;
}

Animator::State& Animator::State::speedFrom(std::string parameter) {
    speedParameter_ = std::move(parameter);
    return *this;
}

Animator::State& Animator::State::onEnter(std::function<void()> call) {
    onEnter_ = std::move(call);
    return *this;
}

Animator::State& Animator::State::onExit(std::function<void()> call) {
    onExit_ = std::move(call);
    return *this;
}

Animator::State& Animator::addState(std::string name, Clip clip, int layer) {
    // Each state has its own allocation, so the returned reference and the machines' pointers hold
    // while states_ grows.
    State& state = *states_.emplace_back(std::make_unique<State>());
    state.name_ = std::move(name);
    state.clip_ = std::move(clip);
    state.layer_ = layer;
    if (!machine(layer).first) machine(layer).first = &state;
    return state;
}

void Animator::setTrigger(std::string_view trigger) {
    // Removing it first keeps one pending copy however often it is set. A trigger that no state
    // knows is not stored, as nothing would ever use it up.
    resetTrigger(trigger);
    const auto knowsIt = [&](const auto& state) {
        return std::ranges::count(state->entrances_, trigger, &State::Entrance::trigger) > 0;
    };
    if (std::ranges::any_of(states_, knowsIt)) triggers_.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

void Animator::setFloat(std::string_view parameter, float value) {
    std::erase_if(floats_, [&](const auto& known) { return known.first == parameter; });
    floats_.emplace_back(parameter, value);
}

float Animator::getFloat(std::string_view parameter) const {
    for (const auto& [name, value] : floats_)
        if (name == parameter) return value;
    // States without a speed parameter look up an empty name and so play at normal speed.
    return 1;
}

void Animator::play(std::string_view name, float fade) {
    bool isKnown = false;
    for (const auto& state : states_) {
        if (state->name_ != name) continue;
        // Just a request, which the next update enters. A second play before then replaces it.
        machine(state->layer_).requested = {state.get(), fade};
        isKnown = true;
    }
    if (!isKnown) log().error("the animator on {} has no state \"{}\"", object().path(), name);
}

void Animator::setLayerWeight(int layer, float weight) {
    machine(layer).weight = clamp01(weight);
    needsPose_ = true;
}

float Animator::layerWeight(int layer) const {
    // The cast turns a negative layer into a huge number, so it gets the default too.
    return std::size_t(layer) < machines_.size() ? machines_[layer].weight : 1;
}

void Animator::rebind() {
    restart();
    if (isLive()) update(0);
}

std::string_view Animator::currentState(int layer) const {
    if (std::size_t(layer) >= machines_.size() || !machines_[layer].first) return {};
    const Machine& machine = machines_[layer];
    if (machine.requested) return machine.requested->state->name_;
    return (machine.playing.empty() ? machine.first : machine.playing.back().state)->name_;
}

void Animator::onEnable() {
    shared<Pass>().animators.push_back(this);
}

void Animator::onDisable() {
    std::erase(shared<Pass>().animators, this);
    // Disabling the component alone keeps its place; it starts over when the object itself is
    // inactive.
    if (!object().isActive()) restart();
}

Animator::Machine& Animator::machine(int layer) {
    // Asking for layer 2 first also makes 0 and 1, which stay without states and are skipped.
    // Growing may move the machines, so do not hold a reference across a call that could add a
    // layer.
    if (layer >= int(machines_.size())) machines_.resize(layer + 1);
    return machines_.at(layer);
}

void Animator::restart() {
    triggers_.clear();
    for (Machine& machine : machines_) {
        machine.playing.clear();
        machine.requested.reset();
    }
}

void Animator::update(float seconds) {
    // A callback may come back here, for instance through rebind. The nested call returns at once,
    // and the next frame does its work.
    if (std::exchange(isUpdating_, true)) return;
    for (; boundStates_ < states_.size(); ++boundStates_)
        states_[boundStates_]->binding_ = mixer_.bind(states_[boundStates_]->clip_);

    for (Machine& machine : machines_) {
        if (machine.requested)
            enter(*std::exchange(machine.requested, {}));
        else if (machine.playing.empty() && machine.first)
            enter({machine.first});
    }
    // Triggers that no state can take now are put back and wait for a later frame.
    for (std::string& trigger : std::exchange(triggers_, {}))
        if (!follow(trigger)) triggers_.push_back(std::move(trigger));
    for (Machine& machine : machines_) advance(machine, seconds * speed);

    if (std::exchange(needsPose_, false)) guarded([&] { pose(); });
    // Run after the pose is written, so callbacks find the objects where this frame puts them.
    for (const auto& call : std::exchange(due_, {}))
        if (call) guarded(call);
    // Has to be reached on every path: left true, it would make each later update return at once.
    isUpdating_ = false;
}

bool Animator::follow(const std::string& trigger) {
    std::vector<Playback> chosen;
    for (const auto& state : states_) {
        // The list cannot be empty here, because update has already entered the first state of any
        // layer that has one.
        const State& current = *machines_[state->layer_].playing.back().state;
        const auto isOpen = [&](const State::Entrance& entrance) {
            return entrance.trigger == trigger &&
                   (entrance.from.empty() || std::ranges::count(entrance.from, current.name_) > 0);
        };
        const auto entrance = std::ranges::find_if(state->entrances_, isOpen);
        const auto sharesLayer = [&](const Playback& other) { return other.state->layer_ == state->layer_; };
        // Within a layer the state added first wins. Entering waits until the search is over, so
        // all candidates are compared with the same current state.
        if (entrance != state->entrances_.end() && std::ranges::none_of(chosen, sharesLayer))
            chosen.push_back({state.get(), entrance->fade});
    }
    // A looping clip that is already current goes on without a restart, yet its trigger counts as
    // used. A clip that does not loop starts again.
    for (const Playback& next : chosen)
        if (!next.state->clip_.loops() || next.state != machines_[next.state->layer_].playing.back().state)
            enter(next);
    return !chosen.empty();
}

void Animator::enter(Playback playback) {
    auto& playing = machines_[playback.state->layer_].playing;
    if (!playing.empty()) due_.push_back(playing.back().state->onExit_);
    due_.push_back(playback.state->onEnter_);
    // Without a fade the older clips go at once. With one, the newcomer starts at weight 0, unless
    // there is nothing to fade from.
    if (playback.fade <= 0) playing.clear();
    if (!playing.empty()) playback.weight = 0;
    playing.push_back(playback);
    needsPose_ = true;
}

void Animator::advance(Machine& machine, float seconds) {
    auto& playing = machine.playing;
    bool hasFinished = false;
    for (Playback& playback : playing) {
        if (playback.weight < 1) {
            // With a fade of 0.2 s, steps of 0.05 s add 0.25 each. The size of the step is used,
            // so a fade also completes when playing backwards.
            playback.weight += std::abs(seconds) / playback.fade;
            needsPose_ = true;
        }
        // Each pass overwrites the result, so the newest clip's answer counts. Clips that are
        // fading out raise no events, and neither does a layer of weight 0.
        hasFinished = advance(playback, seconds, &playback == &playing.back() && machine.weight > 0);
    }
    while (playing.size() > 1 && playing[1].weight >= 1) playing.erase(playing.begin());

    if (!hasFinished || playing.back().state->next_.empty()) return;
    const State& finished = *playing.back().state;
    for (const auto& state : states_)
        if (state->layer_ == finished.layer_ && state->name_ == finished.next_)
            return enter({state.get(), finished.nextFade_});
    log().error("the animator on {} has no state \"{}\" to follow \"{}\"", object().path(), finished.next_,
                finished.name_);
}

/// Returns whether the clip has reached its end.
bool Animator::advance(Playback& playback, float seconds, bool raisesEvents) {
    const State& state = *playback.state;
    const Clip& clip = state.clip_;
    const float step = seconds * getFloat(state.speedParameter_);
    if (step == 0) return false;

    const float from = playback.time;
    const bool wraps = clip.loops() && clip.length() > 0;
    const float to = wraps ? from + step : clamp(from + step, 0.f, clip.length());
    // The first step is handled even if time stands still, so a clip of zero length still raises
    // its events and reports its end. After that, a clip stopped at its end reports nothing more.
    const bool isFresh = std::exchange(playback.isFresh, false);
    if (to == from && !isFresh) return false;

    if (raisesEvents) raiseEvents(clip, from, to, isFresh);
    // Folds the time into one lap only after the events have seen the full span. With a length of
    // 2, 2.25 becomes 0.25, and -0.25 becomes 1.75.
    playback.time = wraps ? to - std::floor(to / clip.length()) * clip.length() : to;
    needsPose_ |= !clip.tracks().empty();
    return step > 0 ? to >= clip.length() : to <= 0;
}

void Animator::raiseEvents(const Clip& clip, float from, float to, bool includesStart) {
    // Once a lap, for as many laps as a step could show: a speed from elsewhere may be any number at all, and
    // a step that raised each event for every one of a billion laps would run out of memory first.
    constexpr float kMostLaps = 8;
    const float covered = clip.length() > 0 ? std::abs(to - from) / clip.length() : 0;
    // One lap extra, because a short step can cross the seam: from 1.75 to 2.25 with a length of
    // 2, an event at 0.1 is met at 2.1.
    const int laps = clip.loops() && clip.length() > 0 && std::isfinite(covered)
                         ? int(std::min(covered, kMostLaps)) + 1
                         : 0;
    const float direction = to < from ? -1 : 1;
    for (int lap = 0; lap <= laps; ++lap)
        for (const Clip::Event& event : clip.events()) {
            const float time = event.time + direction * float(lap) * clip.length();
            // The start of the step is left out and its end included, so an event that falls
            // exactly between two steps is raised once. A fresh clip includes its start, for
            // events at 0.
            const bool isAhead = (time - from) * direction > 0 || (includesStart && time == from);
            if (isAhead && (to - time) * direction >= 0) due_.push_back(event.call);
        }
}

void Animator::pose() {
    mixer_.begin();
    for (const Machine& machine : machines_) {
        if (machine.weight == 0) continue;
        // Oldest first, so each newer clip is blended over those it replaces.
        for (const Playback& playback : machine.playing)
            mixer_.addToLayer(playback.state->clip_, playback.state->binding_, playback.time,
                              playback.weight);
        mixer_.finishLayer(machine.weight);
    }
    mixer_.write();
}

} // namespace engine
