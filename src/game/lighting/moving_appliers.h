#pragma once

#include "engine/net/networked.h"
#include "game/lighting/zones.h"

namespace game {

class InventoryItem;

/// An applier's place in the list of a `ShadowLightProbeData`.
class ShadowMembership {
public:
    /// Returns the zone's probe.
    Probe join(const ShadowLightProbreTrigger& zone, Component& applier);
    void leave(Component& applier);

private:
    Ref<ShadowLightProbeData> shadowLightProbeData;
};

/// Fades its renderers from one zone's light to the next, and follows a room's light while it is indoors.
class FadingLightProbeApplyer : public Component, public ILightProbeApplyer {
public:
    std::vector<Ref<MeshRenderer>> Renderers;

    void UpdateApplyer() override;
    /// Gives every renderer the present probe and probe mode.
    void ApplyPropertyBlock();

protected:
    /// The zone is null outdoors.
    virtual void onZoneChosen(const Component* /*zone*/) {}

private:
    Routine transition(ProbeMode targetMode, Probe target);
    Routine trackIndoors(Ref<IndoorLightProbeTrigger> zone);
    Probe shownProbe() const;
    void show(ProbeMode mode, const Probe& probe);

    Probe propertyBlock;
    ShadowMembership shadow;
    RoutineSlot lighting{this};
};

/// On every copy of a player's body. It lights what they hold too.
class PlayerLightProbeApplyer : public FadingLightProbeApplyer {
public:
    Ref<Object> pointLight;

private:
    void onZoneChosen(const Component* zone) override;
};

/// For monsters and other movers.
class UniversalLightProbeApplyer : public FadingLightProbeApplyer {
private:
    void onStart() override { UpdateApplyer(); }
};

/// Switches an item to its zone's light at once, or hands it to the applier of the player who holds it.
class ItemsLightProbeApplyer : public Networked, public ILightProbeApplyer {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<InventoryItem> item;

    void UpdateApplyer() override;
    void ChangeMeshRenderer(MeshRenderer& renderer);

private:
    void onEnable() override;
    void onDisable() override;
    void onStartClient() override { UpdateApplyer(); }

    Ref<PlayerLightProbeApplyer> player;
    ShadowMembership shadow;
};

/// On another form of an item's mesh, which the item's applier takes over whenever it is shown.
class SwitchItemApplyerRender : public Component {
public:
    Ref<ItemsLightProbeApplyer> lightProbeApplyer;
    Ref<MeshRenderer> meshRenderer;

private:
    void onEnable() override { lightProbeApplyer->ChangeMeshRenderer(*meshRenderer); }
};

} // namespace game
