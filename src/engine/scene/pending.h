#pragma once

#include "engine/scene/routine.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

/// The outcome of a call that is answered in a later frame. Copies share it. For the game thread only.
///
///     const Pending<Reply> reply = web.get(address);
///     co_await reply.settled();
///     if (reply.failed()) ...
template <class T>
class Pending {
public:
    void succeed(T value) const { state_->value = std::move(value); }
    void fail(std::string reason) const { state_->failure = std::move(reason); }

    bool isSettled() const { return state_->value || state_->failure; }
    bool failed() const { return state_->failure.has_value(); }
    const std::string& failure() const { return state_->failure.value(); }
    /// Throws the failure, if that is the outcome.
    T& value() const {
        if (failed()) throw std::runtime_error(failure());
        return state_->value.value();
    }

    Routine settled() const { return waitFor(*this); }

private:
    struct State {
        std::optional<T> value;
        std::optional<std::string> failure;
    };

    static Routine waitFor(Pending pending) {
        while (!pending.isSettled()) co_await nextFrame();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace engine
