/*
 * Records progress steps in the stored settings and logs a step when it is first reached. The
 * manager puts itself in a shared slot on creation; the actions look there and do nothing while it
 * is empty.
 */
#include "game/common/funnel.h"

namespace game {

FunnelMarkManager* FunnelMarkManager::instance(Runtime& runtime) {
    return runtime.shared<Ref<FunnelMarkManager>>().get();
}

void FunnelMarkManager::FunnelFinished(int stepNumer, std::string_view stepName) {
    // Step 3 is stored as "StepNum_3". The name is not in the key, so two actions with the same
    // number count as one step.
    const std::string key = fmt::format("StepNum_{}", stepNumer);
    if (stored().has(key)) return;
    stored().setInteger(key, 1);
    log().debug("reached step {}: {}", stepNumer, stepName);
}

void FunnelMarkManager::onCreate() {
    object().keepAcrossLoads();
    shared<Ref<FunnelMarkManager>>() = this;
}

void ActionTrackFunnel::StartAction() {
    if (auto* manager = FunnelMarkManager::instance(runtime())) manager->FunnelFinished(step, eventName);
}

void ActionTrackFunnel::onEnable() {
    if (trigerOnEnable) StartAction();
}

void ActionTrackFunnel::onDisable() {
    if (trigerOnDisable) StartAction();
}

} // namespace game
