/*
 * Gives renderers their light probes, from the rooms beside a door, a stored probe, another
 * renderer or the baked light at a point. refreshAppliers goes through items, players, universal
 * appliers and doors in that order, with a frame between the kinds.
 */
#include "game/lighting/fixed_appliers.h"

#include "engine/physics/physics.h"
#include "game/lighting/moving_appliers.h"
#include "game/lighting/sh_utility.h"

namespace game {
namespace {

/// Anything but a lit room counts as black.
Probe probeOfSide(const Object& side) {
    constexpr Vec3 kHalfSize{0.01f};
    const Vec3 point = side.position();
    // The first zone found decides, even if it has no room.
    for (const Collider* collider :
         side.runtime().shared<Physics>().overlapBox({point, {}}, kHalfSize, LayerMask::all()))
        if (const auto* zone = collider->object().get<IndoorLightProbeTrigger>())
            return zone->TargetRoom ? zone->probeAt(point) : Probe{};
    return {};
}

void setCustom(MeshRenderer& renderer, const Probe& probe) {
    renderer.probeMode = ProbeMode::Custom;
    renderer.customProbe = probe;
}

template <class Applier>
Routine updateEvery(Runtime* runtime) {
    for (Applier* applier : runtime->findAll<Applier>()) applier->UpdateApplyer();
    // Waiting here spreads the work over several frames. The pointers found above are not used
    // after it, so objects may be destroyed in between.
    co_await nextFrame();
}

Routine updateAll(Runtime* runtime) {
    co_await updateEvery<ItemsLightProbeApplyer>(runtime);
    co_await updateEvery<PlayerLightProbeApplyer>(runtime);
    co_await updateEvery<UniversalLightProbeApplyer>(runtime);
    for (auto* door : runtime->findAll<DoorsLightProbeApplyer>()) door->ApplyLightProbe();
}

} // namespace

void DoorsLightProbeApplyer::ApplyLightProbe() {
    if (!frontRoom || !backRoom || !mesh) return;
    // A door gets the even mix of its two sides, so between a lit room and a black side it has
    // half the room's light.
    mesh->customProbe = SHTools::SHUtility::Lerp(probeOfSide(*backRoom), probeOfSide(*frontRoom), 0.5f);
}

void DirectLightProbeApplyer::onCreate() {
    setCustom(*meshRenderer, shArray[0]);
}

void CopyLightApplyer::onFrame() {
    // While either reference is missing the timer is not reset, so the copy is made in the first
    // frame that has both, once refreshRate has passed.
    if (now() - startTime < refreshRate || !target || !toChange) return;
    startTime = now();
    toChange->customProbe = target->customProbe;
    toChange->probeMode = target->probeMode;
}

void ShowShInTargetPoint::preview() {
    Sh = bakedProbeAt(runtime(), meshRenderer->position()) * brightness;
    setCustom(*meshRenderer, Sh);
}

Routine refreshAppliers(Runtime& runtime) {
    return updateAll(&runtime);
}

} // namespace game
