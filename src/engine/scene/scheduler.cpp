#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace engine {

RoutineRun::RoutineRun(Component& owner, Routine started, bool outlivesDeactivation)
    : owner(owner), routine(std::move(started)), innermost(routine->frame_),
      outlivesDeactivation(outlivesDeactivation) {
    innermost.promise().run = this;
}

void RoutineRun::resume() {
    executing = true;
    // Frames hand over through this loop and not to each other, so the stack stays flat in any build.
    while (innermost) {
        const Routine::Frame frame = innermost;
        frame.resume();
        if (frame.done()) {
            innermost = frame.promise().outer;
            // Nobody will rethrow the failure of the outermost frame, or of a run that has been stopped.
            if (const auto failure = frame.promise().failure; failure && (!innermost || stopped))
                owner.guarded([&] { std::rethrow_exception(failure); });
        }
        if (stopped || innermost == frame) break;
    }
    executing = false;
    if (stopped || !innermost) routine.reset();
}

void RoutineRun::stop() {
    stopped = true;
    if (!executing) routine.reset();
}

void Scheduler::start(const std::shared_ptr<RoutineRun>& run) {
    runs_.push_back(run);
    run->resume();
}

void Scheduler::noteWait(RoutineRun& run, Wait wait) const {
    const Clock& clock = runtime_.clock();
    run.waitsFor = wait.kind;
    run.wakeTime = (wait.kind == Wait::Kind::RealTime ? clock.realTime : clock.now()) + wait.seconds;
    run.waitingSinceFrame = clock.frame;
    run.waitingSinceRound = round_;
}

void Scheduler::wakeAfterStep() {
    ++round_;
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        RoutineRun& run = *runs_[i];
        if (!run.isOver() && run.waitsFor == Wait::Kind::Step && run.waitingSinceRound < round_) run.resume();
    }
}

void Scheduler::wakeAfterFrame() {
    for (std::size_t i = 0; i < runs_.size(); ++i)
        if (isDueThisFrame(*runs_[i])) runs_[i]->resume();
    std::erase_if(runs_, [](const auto& run) { return run->isOver(); });
}

bool Scheduler::isDueThisFrame(const RoutineRun& run) const {
    // Sums of frame times fall a hair short of the round numbers that rules wait for.
    constexpr double kRounding = 1e-5;
    const Clock& clock = runtime_.clock();
    if (run.isOver() || run.waitingSinceFrame == clock.frame) return false;
    switch (run.waitsFor) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::GameTime: return clock.now() + kRounding >= run.wakeTime;
    case Wait::Kind::RealTime: return clock.realTime + kRounding >= run.wakeTime;
    case Wait::Kind::Step: break;
    }
    return false;
}

} // namespace engine
