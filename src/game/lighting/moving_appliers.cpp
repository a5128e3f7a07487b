/*
 * Chooses light for things that move, by the zone they stand in. Fading appliers run one routine
 * at a time, which blends from the probe now shown to the zone's probe and, indoors, goes on
 * sampling the room. Items switch at once, or join the renderer list of the player above them in
 * the hierarchy and take that player's light. Both kinds leave their old shadow zone's list before
 * they join another.
 */
#include "game/lighting/moving_appliers.h"

#include "game/items/item.h"
#include "game/lighting/sh_utility.h"

#include <algorithm>

namespace game {
namespace {
using SHTools::SHUtility::Lerp;

constexpr float kFadeRate = 0.06f;
// In seconds, so a room's light is sampled about 33 times a second.
constexpr float kTrackingInterval = 0.03f;

} // namespace

// The old membership is overwritten here, so callers leave first; otherwise the applier would stay
// in the former zone's list.
Probe ShadowMembership::join(const ShadowLightProbreTrigger& zone, Component& applier) {
    shadowLightProbeData = zone.ShadowLightProbeData;
    shadowLightProbeData->Applyers.emplace_back(applier);
    return shadowLightProbeData->GetShadowProbe();
}

// The reference is emptied as it is read, so leaving twice, or without having joined, does
// nothing.
void ShadowMembership::leave(Component& applier) {
    if (const auto data = std::exchange(shadowLightProbeData, {})) std::erase(data->Applyers, Ref(applier));
}

void FadingLightProbeApplyer::UpdateApplyer() {
    lighting.stop();
    shadow.leave(*this);
    // Empty references must go before a routine starts, since shownProbe reads the first renderer
    // without a test.
    std::erase(Renderers, Ref<MeshRenderer>());
    if (Renderers.empty()) return;

    Component* zone = lightZoneAt(runtime(), position());
    onZoneChosen(zone);
    if (auto* indoor = dynamic_cast<IndoorLightProbeTrigger*>(zone))
        lighting.run(trackIndoors(indoor));
    else if (const auto* constant = dynamic_cast<ConstantLightProbeTrigger*>(zone))
        lighting.run(transition(ProbeMode::Custom, constant->Probe));
    else if (const auto* shade = dynamic_cast<ShadowLightProbreTrigger*>(zone))
        lighting.run(transition(ProbeMode::Custom, shadow.join(*shade, *this)));
    else
        lighting.run(transition(outdoorProbeMode(runtime()), ambientProbe(runtime())));
}

// Renderers stay in custom mode during the fade, because only there can a mixed probe be shown. If
// another update cuts the fade short, the next one starts from the mixture reached so far.
Routine FadingLightProbeApplyer::transition(ProbeMode targetMode, Probe target) {
    const Probe initial = shownProbe();
    show(ProbeMode::Custom, initial);
    co_await eachStep(kFadeRate, [&](float progress) {
        // The mover may travel during the fade, so the baked target is sampled anew at each step.
        if (targetMode == ProbeMode::Blend) target = bakedProbeAt(runtime(), position());
        show(ProbeMode::Custom, Lerp(initial, target, progress));
    });
    // From here the renderers' own mode supplies the light, and the custom probe is cleared.
    if (targetMode != ProbeMode::Custom) show(targetMode, {});
}

Routine FadingLightProbeApplyer::trackIndoors(Ref<IndoorLightProbeTrigger> zone) {
    // The zone or its room can vanish between steps. The last probe shown then stays, and the
    // tracking loop ends.
    const auto isThere = [&] { return zone && zone->TargetRoom; };
    const Probe initial = shownProbe();
    show(ProbeMode::Custom, initial);
    co_await eachStep(kFadeRate, [&](float progress) {
        if (isThere()) show(ProbeMode::Custom, Lerp(initial, zone->probeAt(position()), progress));
    });
    while (isThere()) {
        show(ProbeMode::Custom, zone->probeAt(position()));
        co_await seconds(kTrackingInterval);
    }
}

// The first renderer speaks for the whole list, which show keeps in one mode.
Probe FadingLightProbeApplyer::shownProbe() const {
    const ProbeMode mode = Renderers.front()->probeMode;
    if (mode == ProbeMode::Custom) return propertyBlock;
    return mode == ProbeMode::Blend ? bakedProbeAt(runtime(), position()) : ambientProbe(runtime());
}

void FadingLightProbeApplyer::show(ProbeMode mode, const Probe& probe) {
    propertyBlock = probe;
    for (const Ref<MeshRenderer>& renderer : Renderers) {
        if (!renderer) continue;
        renderer->probeMode = mode;
        renderer->customProbe = probe;
    }
}

// Brings a renderer that has just been added at the back of the list into line with the first one,
// without starting a new fade.
void FadingLightProbeApplyer::ApplyPropertyBlock() {
    std::erase(Renderers, Ref<MeshRenderer>());
    if (!Renderers.empty()) show(Renderers.front()->probeMode, propertyBlock);
}

void PlayerLightProbeApplyer::onZoneChosen(const Component* zone) {
    const auto* constant = dynamic_cast<const ConstantLightProbeTrigger*>(zone);
    // A null zone, or one of another type, turns the light on again.
    if (pointLight) pointLight->setActive(!constant || !constant->disablePlayerLight);
}

void ItemsLightProbeApplyer::onEnable() {
    item->OnCarringStatusChanged.connect(*this, &ItemsLightProbeApplyer::UpdateApplyer);
}

void ItemsLightProbeApplyer::onDisable() {
    if (item) item->OnCarringStatusChanged.disconnect(*this);
}

void ItemsLightProbeApplyer::UpdateApplyer() {
    shadow.leave(*this);
    // The former carrier must drop the renderer, or it would go on lighting an item it no longer
    // holds.
    if (const auto carrier = std::exchange(player, {})) std::erase(carrier->Renderers, meshRenderer);
    if (!meshRenderer) return;

    player = meshRenderer->object().getInParents<PlayerLightProbeApplyer>();
    if (player) {
        if (!std::ranges::count(player->Renderers, meshRenderer)) player->Renderers.push_back(meshRenderer);
        return player->ApplyPropertyBlock();
    }

    const Component* zone = lightZoneAt(runtime(), position());
    Probe probe;
    if (const auto* indoor = dynamic_cast<const IndoorLightProbeTrigger*>(zone))
        probe = indoor->probeAt(position());
    else if (const auto* constant = dynamic_cast<const ConstantLightProbeTrigger*>(zone))
        probe = constant->Probe;
    else if (const auto* shade = dynamic_cast<const ShadowLightProbreTrigger*>(zone))
        probe = shadow.join(*shade, *this);
    meshRenderer->probeMode = zone ? ProbeMode::Custom : outdoorProbeMode(runtime());
    meshRenderer->customProbe = probe;
}

// With a carrier, the new renderer takes the old one's place in the player's list, and the
// player's update then lights it with the rest. Without one, the item lights it by its own zone.
void ItemsLightProbeApplyer::ChangeMeshRenderer(MeshRenderer& renderer) {
    shadow.leave(*this);
    const Ref<MeshRenderer> old = std::exchange(meshRenderer, renderer);
    if (!player) return UpdateApplyer();
    std::erase(player->Renderers, old);
    player->Renderers.push_back(meshRenderer);
    player->UpdateApplyer();
}

} // namespace game
