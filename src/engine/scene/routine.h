#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineRun;

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class Kind { Frame, Step, GameTime, RealTime };

    Kind kind;
    float seconds = 0;
};

/// Game time, which follows the time scale. Always lasts at least until the next frame.
constexpr Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}
constexpr Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}
constexpr Wait nextFrame() {
    return {Wait::Kind::Frame};
}
/// Until the next physics step has been simulated.
constexpr Wait nextStep() {
    return {Wait::Kind::Step};
}

/// Timed behaviour that reads top to bottom. It does nothing until a component runs it or another routine
/// awaits it. Write it as a member function with by-value parameters, never as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Wait wait;

        bool await_ready() const noexcept { return false; }
        void await_suspend(Frame frame) const;
        void await_resume() const noexcept {}
    };

    struct InnerAwaiter {
        Frame inner;

        bool await_ready() const noexcept { return false; }
        bool await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame outer;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        WaitAwaiter await_transform(Wait wait) { return {wait}; }
        InnerAwaiter await_transform(const Routine& inner) { return {inner.frame_}; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Calls `apply` once in each physics step with a progress that grows by `rate` and ends on exactly 1.
Routine eachStep(float rate, std::function<void(float progress)> apply);

/// Holds at most one running routine of a component: its current state, a fade, a loop.
class RoutineSlot {
public:
    explicit RoutineSlot(Component* owner) : owner_(*owner) {}

    /// Stops the routine held so far, which may be the caller, and runs this one up to its first wait.
    void run(Routine routine);
    void stop();
    bool isRunning() const;

private:
    Component& owner_;
    std::shared_ptr<RoutineRun> run_;
};

} // namespace engine
