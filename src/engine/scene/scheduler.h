#pragma once

#include "engine/scene/routine.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Runtime;

/// One started routine together with the routines that it is awaiting.
struct RoutineRun {
    RoutineRun(Component& owner, Routine routine, bool outlivesDeactivation);

    void resume();
    /// A run that is on the call stack goes on to its next wait and ends there.
    void stop();
    bool isOver() const { return stopped || !routine; }

    Component& owner;
    std::optional<Routine> routine;
    Routine::Frame innermost;
    bool outlivesDeactivation;
    bool executing = false;
    bool stopped = false;

    Wait::Kind waitsFor = Wait::Kind::Frame;
    double wakeTime = 0;
    std::uint64_t waitingSinceFrame = 0;
    std::uint64_t waitingSinceRound = 0;
};

/// Wakes the routines of one runtime, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(Runtime& runtime) : runtime_(runtime) {}

    void start(const std::shared_ptr<RoutineRun>& run);
    void noteWait(RoutineRun& run, Wait wait) const;
    void wakeAfterStep();
    void wakeAfterFrame();

private:
    bool isDueThisFrame(const RoutineRun& run) const;

    Runtime& runtime_;
    std::vector<std::shared_ptr<RoutineRun>> runs_;
    /// Counts the calls of `wakeAfterStep`, so that a routine is not woken by the round it began to wait in.
    std::uint64_t round_ = 0;
};

} // namespace engine
