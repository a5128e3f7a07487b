#include "engine/scene/runtime.h"

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

/// After a longer frame the game slows down instead of spending ever more time on catching up.
constexpr float kLongestFrame = 10 * kStep;
/// A dragged slider changes a setting in every frame; the disk is not synced that often.
constexpr double kSettingsSaveInterval = 1;

} // namespace

struct Runtime::Instances {
    std::unordered_map<const void*, void*> byType;
    std::vector<Owned> inOrder;
};

Runtime::Runtime(Options options)
    : options_(std::move(options)), log_(options_.logSink), random_(options_.seed),
      stored_(options_.profile.empty() ? "" : options_.profile + "/settings.json", log_),
      scheduler_(std::make_unique<Scheduler>(*this)), instances_(std::make_unique<Instances>()),
      world_(*this), scenes_(*this) {}

Runtime::~Runtime() {
    callSystems(&System::shutDown);
    world_.destroyEverything();
    // Youngest first: an instance may use the ones that its constructor asked for.
    while (!instances_->inOrder.empty()) {
        const Owned youngest = std::move(instances_->inOrder.back());
        instances_->inOrder.pop_back();
    }
}

void Runtime::tick(float realSeconds) {
    advanceClock(realSeconds);
    scenes_.loadRequested();
    callSystems(&System::receive);
    world_.startNewComponents();
    runSteps();
    callSystems(&System::point);
    world_.call(world_.onFrame_);
    scheduler_->wakeAfterFrame();
    callSystems(&System::animate);
    world_.call(world_.onLateFrame_);
    callSystems(&System::send);
    callSystems(&System::draw);
    world_.destroyDoomed();
    callSystems(&System::endFrame);

    if (clock_.realTime >= nextSettingsSave_) {
        stored_.save();
        nextSettingsSave_ = clock_.realTime + kSettingsSaveInterval;
    }
}

void Runtime::setFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    for (Component* component : std::vector(world_.index().all()))
        if (component->object().isActive()) component->guarded([&] { component->onFocus(hasFocus); });
    // A phone may end an application in the background without another word.
    if (!hasFocus) stored_.save();
}

void* Runtime::lookUp(const void* key) const {
    const auto found = instances_->byType.find(key);
    return found == instances_->byType.end() ? nullptr : found->second;
}

void Runtime::keep(const void* key, Owned instance) {
    instances_->byType[key] = instance.get();
    instances_->inOrder.push_back(std::move(instance));
}

void Runtime::advanceClock(float realSeconds) {
    ++clock_.frame;
    clock_.realFrameLength = realSeconds;
    clock_.realTime += realSeconds;
    clock_.frameLength = std::min(realSeconds * clock_.timeScale, kLongestFrame);
    clock_.frameTime += clock_.frameLength;
}

void Runtime::runSteps() {
    constexpr double kRounding = 1e-6;
    clock_.inStep = true;
    while (clock_.stepTime() + kStep <= clock_.frameTime + kRounding) {
        ++clock_.steps;
        world_.call(world_.onStep_);
        callSystems(&System::simulate);
        scheduler_->wakeAfterStep();
    }
    clock_.inStep = false;
}

void Runtime::callSystems(void (System::*hook)()) {
    // By index, because a hook may make another system.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System& system = *systems_[i];
        try {
            (system.*hook)();
        } catch (const std::exception& failure) {
            log_.error("{}: {}", readableName(typeid(system)), failure.what());
        }
    }
}

} // namespace engine
