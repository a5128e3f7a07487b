/*
 * Takes a component through its life and owns the routines it starts. refreshLife compares the
 * flags with the object's activity and makes the callbacks that are due; finishLife ends
 * everything once. Flags are switched before their callback runs, so a callback that leads back
 * here does not set itself off again. Exceptions from these callbacks are logged by guarded and do
 * not stop the rest.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

Routine callAfter(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

} // namespace

Component::Component() = default;

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // In a constructor there is no object yet; the flag is then taken up when attach calls
    // refreshLife.
    if (object_) refreshLife();
}

void Component::remove() {
    runtime().world().doom(*this);
}

void Component::run(Routine routine) {
    if (const auto started = adopt(std::move(routine), false)) runtime().scheduler().start(started);
}

void Component::runDetached(Routine routine) {
    if (const auto started = adopt(std::move(routine), true)) runtime().scheduler().start(started);
}

void Component::after(float delay, std::function<void()> call) {
    runDetached(callAfter(delay, std::move(call)));
}

void Component::stopRoutines() {
    for (const auto& routine : routines_)
        if (!routine->outlivesDeactivation) routine->stop();
}

std::shared_ptr<RoutineRun> Component::adopt(Routine routine, bool outlivesDeactivation) {
    if (finished_ || (!outlivesDeactivation && !object_->isActive())) return nullptr;
    // Finished routines are cleared out whenever a new one is adopted, which keeps the list from
    // growing.
    std::erase_if(routines_, [](const auto& run) { return run->isOver(); });
    return routines_.emplace_back(
        std::make_shared<RoutineRun>(*this, std::move(routine), outlivesDeactivation));
}

void Component::refreshLife() {
    if (finished_) return;
    if (object_->isActive() && !std::exchange(created_, true)) guarded([&] { onCreate(); });

    // Worked out after onCreate, which may itself have disabled the component; onEnable is then
    // not called.
    const bool live = enabled_ && object_->isActive();
    if (std::exchange(live_, live) == live) return;
    if (live && !started_ && !std::exchange(awaitsStart_, true)) runtime().world().awaitStart(*this);
    guarded([&] { live ? onEnable() : onDisable(); });
}

void Component::finishLife() {
    if (std::exchange(finished_, true)) return;
    // Detached routines stop here too, before the last callbacks.
    for (const auto& routine : routines_) routine->stop();
    if (std::exchange(live_, false)) guarded([&] { onDisable(); });
    if (created_) guarded([&] { onDestroy(); });
}

void Component::report(const std::exception& failure) const {
    log().error("{} on {}: {}", readableName(typeid(*this)), object_->path(), failure.what());
}

std::string readableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. On failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace engine
