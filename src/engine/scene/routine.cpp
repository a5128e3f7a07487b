#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Routine::WaitAwaiter::await_suspend(Frame frame) const {
    RoutineRun& run = *frame.promise().run;
    run.owner.runtime().scheduler().noteWait(run, wait);
}

bool Routine::InnerAwaiter::await_suspend(Frame outer) const {
    inner.promise().run = outer.promise().run;
    inner.promise().outer = outer;
    outer.promise().run->innermost = inner;
    return true;
}

void Routine::InnerAwaiter::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

Routine eachStep(float rate, std::function<void(float)> apply) {
    // Counted, because a float summed from the rate can miss 1 by a hair and cost a step.
    const int steps = int(std::ceil(1 / rate - 1e-4f));
    for (int step = 1; step <= steps; ++step) {
        co_await nextStep();
        apply(step == steps ? 1 : float(step) * rate);
    }
}

void RoutineSlot::run(Routine routine) {
    stop();
    // Stored before it starts, so that its first lines can already replace or stop it.
    run_ = owner_.adopt(std::move(routine), false);
    if (const auto started = run_) owner_.runtime().scheduler().start(started);
}

void RoutineSlot::stop() {
    if (const auto run = std::exchange(run_, nullptr)) run->stop();
}

bool RoutineSlot::isRunning() const {
    return run_ && !run_->isOver();
}

} // namespace engine
