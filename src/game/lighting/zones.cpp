/*
 * Decides which light zone holds at a point and tells movers to choose again when that may have
 * changed. The prompts come from three sides: trigger edges, a polling watcher, and the day clock,
 * which refreshes the appliers listed in a shadow zone. Where no baked probe exists, the ambient
 * probe stands in, and without an environment an empty one.
 */
#include "game/lighting/zones.h"

#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/probe_volume.h"
#include "game/lighting/day_tint.h"
#include "game/world/day_cycle.h"

namespace game {
namespace {

void updateApplierOn(const Object& object) {
    if (auto* applier = object.get<ILightProbeApplyer>()) applier->UpdateApplyer();
}

} // namespace

// The point goes into this room's local frame and out through the template's, so both rooms must
// share one layout. The probe is then turned by the difference of the two rotations: a room
// standing 90 degrees from its template gets the light turned by 90 degrees. `TargetRoom` must be
// set, which `lightZoneAt` checks before it returns an indoor zone.
Probe IndoorLightProbeTrigger::probeAt(Vec3 point) const {
    return bakedProbeAt(runtime(), TargetRoom->toWorld(object().toLocal(point)))
        .turned(object().rotation() * inverse(TargetRoom->rotation()));
}

Probe ShadowLightProbeData::GetShadowProbe() const {
    return ambientProbe(runtime()) * brightness;
}

void ShadowLightProbeData::onEnable() {
    dayCycle->OnTikChanged.connect(*this, &ShadowLightProbeData::refresh);
}

void ShadowLightProbeData::onDisable() {
    // The clock may be destroyed before this component, so the reference is tested first.
    if (dayCycle) dayCycle->OnTikChanged.disconnect(*this);
}

void ShadowLightProbeData::refresh(int tik) {
    if (tik < lightmapModificatorInfo->StartFrom) return;
    // Stands before the interval check, so the brightness changes on time even when the appliers
    // have to wait.
    if (tik > stopApplyingThreshold) brightness = 1;
    if (now() <= lastTimeUpdated + minUpdateInterval || Applyers.empty()) return;
    // Empty references must go first, since the loop dereferences each entry.
    std::erase(Applyers, Ref<Component>());
    // A copy, since each one leaves the list and joins it again.
    for (const Ref<Component>& applier : std::vector(Applyers))
        dynamic_cast<ILightProbeApplyer&>(*applier).UpdateApplyer();
    lastTimeUpdated = now();
}

void UpdateApplyerTrigger::onTriggerEnter(Collider& other) {
    if (onEnter) updateApplierOn(other.object());
}

void UpdateApplyerTrigger::onTriggerExit(Collider& other) {
    if (onExit) updateApplierOn(other.object());
}

Routine LightZoneWatcher::watch() {
    constexpr float kInterval = 0.2f;
    for (Ref<Component> known = lightZoneAt(runtime(), position());;) {
        co_await seconds(kInterval);
        const Ref<Component> zone = lightZoneAt(runtime(), position());
        // The exchange stores the new zone and yields the old one, so the applier runs once per
        // change. A zone entered and left between two looks goes unnoticed.
        if (std::exchange(known, zone) != zone) updateApplierOn(object());
    }
}

// On one object an indoor zone beats a constant one, and that beats a shadow; between overlapping
// volumes the first collider found decides. An indoor zone without a `TargetRoom` is passed over,
// so another zone may still answer.
Component* lightZoneAt(Runtime& runtime, Vec3 point) {
    constexpr float kRadius = 0.01f;
    for (const Collider* collider :
         runtime.shared<Physics>().overlapSphere(point, kRadius, LayerMask::all())) {
        const Object& volume = collider->object();
        if (auto* indoor = volume.get<IndoorLightProbeTrigger>(); indoor && indoor->TargetRoom) return indoor;
        if (auto* constant = volume.get<ConstantLightProbeTrigger>()) return constant;
        if (auto* shadow = volume.get<ShadowLightProbreTrigger>()) return shadow;
    }
    return nullptr;
}

ProbeMode outdoorProbeMode(Runtime& runtime) {
    const auto* outside = runtime.find<OutsideLightProbeMode>(Inactive::Include);
    return outside && outside->UseBlendProbes ? ProbeMode::Blend : ProbeMode::Off;
}

Probe ambientProbe(Runtime& runtime) {
    const Environment* environment = Environment::current(runtime);
    return environment ? environment->ambientProbe() : Probe{};
}

Probe bakedProbeAt(Runtime& runtime, Vec3 point) {
    const std::optional<Probe> baked = BakedProbes(runtime).at(point);
    return baked ? *baked : ambientProbe(runtime);
}

} // namespace game
