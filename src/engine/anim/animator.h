#pragma once

#include "engine/anim/pose_mixer.h"
#include "engine/scene/component.h"

#include <optional>

namespace engine {

/// Plays clips through one state machine for each layer, between the frame and the late callbacks:
///
///     animator.addState("idle", idleClip).onTrigger("idle");
///     animator.addState("bite", biteClip).onTrigger("bite", 0.05f).then("idle");
///
/// A layer begins in its first state. What a state does not key shows the layers below, and under those the
/// rest pose: the pose that things have when the animator first runs. Disabling it pauses it; when its
/// object is switched off and on, it begins anew. While nothing moves it writes nothing.
class Animator : public Component {
public:
    /// The usual length of a cross-fade, in seconds.
    static constexpr float kFade = 0.15f;

    class State {
    public:
        /// The trigger leads here from the states named, or from any. In this very state it restarts a clip
        /// that does not loop.
        State& onTrigger(std::string trigger, float fade = kFade, std::vector<std::string> from = {});
        /// Where to go when the clip has played to its end.
        State& then(std::string next, float fade = kFade);
        /// Multiplies the speed by a float parameter. Below zero the clip runs backwards.
        State& speedFrom(std::string parameter);
        State& onEnter(std::function<void()> call);
        State& onExit(std::function<void()> call);

    private:
        friend class Animator;
        struct Entrance {
            std::string trigger;
            float fade;
            std::vector<std::string> from;
        };

        std::string name_;
        int layer_ = 0;
        Clip clip_;
        PoseMixer::Binding binding_;
        std::vector<Entrance> entrances_;
        std::string next_;
        float nextFade_ = 0;
        std::string speedParameter_;
        std::function<void()> onEnter_, onExit_;
    };

    /// Multiplies the pace of every clip and cross-fade.
    float speed = 1;

    State& addState(std::string name, Clip clip = Clip(), int layer = 0);

    /// Stays set until a layer can follow it. A trigger that no state knows is ignored.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);
    void setFloat(std::string_view parameter, float value);
    /// 1 until it is set.
    float getFloat(std::string_view parameter) const;
    /// Plays the state of that name from its start, in the next animation pass.
    void play(std::string_view state, float fade = 0);
    /// 1 until it is set. A layer without weight raises no events.
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;
    /// Forgets the triggers and takes the opening pose of every layer's first state.
    void rebind();
    /// The state being played, or faded to; empty for a layer without states.
    std::string_view currentState(int layer = 0) const;

    void onEnable() override;
    void onDisable() override;

private:
    class Pass;

    struct Playback {
        State* state;
        float fade = 0;
        float weight = 1;
        float time = 0;
        bool isFresh = true;
    };

    struct Machine {
        State* first = nullptr;
        /// The current state last, after those that it is fading over.
        std::vector<Playback> playing;
        std::optional<Playback> requested;
        float weight = 1;
    };

    Machine& machine(int layer);
    void update(float seconds);
    void restart();
    bool follow(const std::string& trigger);
    void enter(Playback playback);
    void advance(Machine& machine, float seconds);
    bool advance(Playback& playback, float seconds, bool raisesEvents);
    void raiseEvents(const Clip& clip, float from, float to, bool includesStart);
    void pose();

    std::vector<std::unique_ptr<State>> states_;
    std::size_t boundStates_ = 0;
    std::vector<Machine> machines_;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, float>> floats_;
    PoseMixer mixer_;
    /// Callbacks wait until the pose stands, so that they may freely call back in.
    std::vector<std::function<void()>> due_;
    bool needsPose_ = true;
    bool isUpdating_ = false;
};

} // namespace engine
